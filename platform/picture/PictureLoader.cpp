#include "PictureLoader.h"

#include "Jpeg2000Reader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace kxpicture {

QImage ReadPicture(const QByteArray& Bytes, TPictureResult* Result)
{
    TPictureResult Local;
    TPictureResult& R = Result ? *Result : Local;
    R = {};
    if (IsJpeg2000(Bytes)) {
        QImage Image = ReadJpeg2000(Bytes, &R.Detail, MaxPicturePixels);
        if (Image.isNull())
            R.Error = R.Detail.contains(QLatin1String("too large")) ? TPictureError::TooLarge : TPictureError::Damaged;
        return Image;
    }
    QBuffer Buffer;
    Buffer.setData(Bytes);
    Buffer.open(QIODevice::ReadOnly);
    // The content decides the type, never the file name.
    QImageReader Reader(&Buffer);
    Reader.setDecideFormatFromContent(true);
    Reader.setAutoTransform(true);
    if (Reader.format().isEmpty()) {
        R.Error = TPictureError::NotAPicture;
        R.Detail = Reader.errorString();
        return {};
    }
    const QSize Size = Reader.size();
    if (Size.isValid() && qint64(Size.width()) * Size.height() > MaxPicturePixels) {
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
    // A photo file is small; a file far larger than any picture we accept is not read whole.
    if (File.size() > 512LL * 1024 * 1024) {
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
