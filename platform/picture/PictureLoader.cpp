#include "PictureLoader.h"

#include "Jpeg2000Reader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>

namespace kxpicture {

QImage ReadPicture(const QByteArray& Bytes, TPictureResult* Result)
{
    TPictureResult Local;
    TPictureResult& R = Result ? *Result : Local;
    R = {};
    if (IsJpeg2000(Bytes))
        return ReadJpeg2000(Bytes, &R);
    QBuffer Buffer;
    Buffer.setData(Bytes);
    Buffer.open(QIODevice::ReadOnly);
    // The content decides the type, never the file name.
    QImageReader Reader(&Buffer);
    Reader.setDecideFormatFromContent(true);
    Reader.setAutoTransform(true);
    Reader.setAllocationLimit(int(MaxPictureBytes >> 20));
    if (Reader.format().isEmpty()) {
        R.Error = TPictureError::NotAPicture;
        R.Detail = Reader.errorString();
        return {};
    }
    // The reader refuses above its allocation limit too, but as a failed read.
    const QSize Size = Reader.size();
    const QImage::Format Format = Reader.imageFormat();
    const int Depth = Format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(Format).bitsPerPixel();
    if (Size.isValid()
        && (Size.width() > MaxJpegSide || Size.height() > MaxJpegSide
            || qint64(Size.width()) * Size.height() * std::max(Depth, 32) / 8 > MaxPictureBytes)) {
        R.Error = TPictureError::TooLarge;
        R.Detail = QStringLiteral("%1 x %2").arg(Size.width()).arg(Size.height());
        return {};
    }
    QImage Image = Reader.read();
    if (Image.isNull()) {
        R.Error = TPictureError::Damaged;
        R.Detail = Reader.errorString();
    }
    return Image;
}

QByteArray EncodeJpeg(const QImage& Image, int Quality)
{
    if (Image.isNull())
        return {};
    QImage Flat(Image.size(), QImage::Format_RGB32);
    Flat.fill(Qt::white);
    {
        QPainter P(&Flat);
        P.drawImage(0, 0, Image);
    }
    QByteArray Out;
    QBuffer Buffer(&Out);
    Buffer.open(QIODevice::WriteOnly);
    QImageWriter Writer(&Buffer, "jpeg");
    Writer.setQuality(Quality);
    if (!Writer.write(Flat))
        return {};
    return Out;
}

TPictureResult LoadPictureAsJpeg(const QString& FileName, QByteArray& Jpeg)
{
    TPictureResult R;
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly)) {
        R.Error = TPictureError::Unreadable;
        R.Detail = File.errorString();
        return R;
    }
    // A file larger than the bound holds no picture that decodes within it; it is not read whole.
    if (File.size() > MaxPictureBytes) {
        R.Error = TPictureError::TooLarge;
        return R;
    }
    const QByteArray Bytes = File.readAll();
    if (File.error() != QFileDevice::NoError) {
        R.Error = TPictureError::Unreadable;
        R.Detail = File.errorString();
        return R;
    }
    const QImage Image = ReadPicture(Bytes, &R);
    if (!R.Ok())
        return R;
    QByteArray Encoded = EncodeJpeg(Image);
    if (Encoded.isEmpty()) {
        R.Error = TPictureError::Damaged;
        R.Detail = QStringLiteral("JPEG encoding failed");
        return R;
    }
    Jpeg = std::move(Encoded);
    return R;
}

}  // namespace kxpicture
