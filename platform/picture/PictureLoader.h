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
    TooLarge,     // more pixels than a photo needs
};

struct TPictureResult {
    TPictureError Error = TPictureError::None;
    QString Detail;  // the reader's own words, for the log or a tooltip
    bool Ok() const { return Error == TPictureError::None; }
};

// Pictures above this many pixels are refused (a 16-bit JPEG 2000 of 20000 x 20000 would need
// gigabytes).
inline constexpr qint64 MaxPicturePixels = 64LL * 1024 * 1024;

// The picture in Bytes, whatever its type; a null image and the reason when it has none.
QImage ReadPicture(const QByteArray& Bytes, TPictureResult* Result);
// The picture as JPEG (transparent parts on white); empty when the image is null.
QByteArray EncodeJpeg(const QImage& Image, int Quality = 90);
// Reads the file and gives its picture as JPEG in Jpeg; Jpeg is untouched on failure.
TPictureResult LoadPictureAsJpeg(const QString& FileName, QByteArray& Jpeg);

}  // namespace kxpicture
