// JPEG 2000 pictures (a JP2 file or a bare codestream) decoded with OpenJPEG.
#pragma once

#include "PictureLoader.h"

namespace kxpicture {

// Whether the bytes start as a JP2 file or a JPEG 2000 codestream.
bool IsJpeg2000(const QByteArray& Bytes);
// The picture, or a null image with Result set. What the header declares is checked against
// MaxPictureBytes, MaxJpegSide and MaxPictureChannels before OpenJPEG reads it.
QImage ReadJpeg2000(const QByteArray& Bytes, TPictureResult* Result);

}  // namespace kxpicture
