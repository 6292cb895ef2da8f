// A picture file of any type that users have (JPEG, PNG, BMP, GIF, TIFF, WebP, JPEG 2000 and
// whatever else Qt's image plugins read), recognised by its content, and stored as JPEG.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kxpicture {

enum class TPictureError {
    None,
    Unreadable,   // the file cannot be opened or read
    NotAPicture,  // no reader knows the content
    Damaged,      // a known type whose data does not decode
    TooLarge,     // more than a photo needs, or than the stored JPEG can hold
    Unsupported,  // a picture no photo can be: more than four channels
};

struct TPictureResult {
    TPictureError Error = TPictureError::None;
    QString Detail;  // the reader's own words, for the log or a tooltip
    bool Ok() const { return Error == TPictureError::None; }
};

// The one bound of every picture type: what its decoding may take (Qt's image readers refuse
// above it too; a JPEG 2000 counts every sample of every component as OpenJPEG holds it).
// Pictures that would need more are refused before any pixel is decoded, and so are files
// larger than it.
inline constexpr qint64 MaxPictureBytes = 128LL * 1024 * 1024;
// The longest side the stored JPEG can have (libjpeg's limit).
inline constexpr int MaxJpegSide = 65500;
// Grey, grey and alpha, colour, colour and alpha.
inline constexpr int MaxPictureChannels = 4;

// The picture in Bytes, whatever its type; a null image and the reason when it has none.
QImage ReadPicture(const QByteArray& Bytes, TPictureResult* Result);
// The picture as JPEG (transparent parts on white); empty when the image is null.
QByteArray EncodeJpeg(const QImage& Image, int Quality = 90);
// Reads the file and gives its picture as JPEG in Jpeg; Jpeg is untouched on failure.
TPictureResult LoadPictureAsJpeg(const QString& FileName, QByteArray& Jpeg);

}  // namespace kxpicture
