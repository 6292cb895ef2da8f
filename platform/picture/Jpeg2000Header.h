// What a JPEG 2000 file declares about its size, read from its own bytes before OpenJPEG sees
// them: OpenJPEG allocates its coding parameters while it reads the header, so a tiny file
// declaring tens of thousands of tiles or components costs gigabytes before any check of ours
// could run on OpenJPEG's view of it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

namespace kxpicture {

struct TJpeg2000Header {
    struct TComponent {
        int Dx = 1;  // subsampling on the reference grid
        int Dy = 1;
    };
    qint64 Width = 0;  // of the image area on the reference grid
    qint64 Height = 0;
    QVector<TComponent> Components;  // as coded
    int PaletteChannels = 0;         // of a JP2 palette, 0 without one
    qint64 Tiles = 0;
    qint64 TileWidth = 0;
    qint64 TileHeight = 0;
    int SmallestBlock = 1 << 12;  // the fewest samples a code-block of any coding style may hold

    // The channels of the decoded picture: the palette's, or the coded components.
    int Channels() const { return PaletteChannels > 0 ? PaletteChannels : int(Components.size()); }
    // What OpenJPEG needs to decode it, in bytes.
    qint64 DecodeBytes() const;
};

// The header of a JP2 file or a bare codestream; false with Error when it cannot be read.
bool ReadJpeg2000Header(const QByteArray& Bytes, TJpeg2000Header* Header, QString* Error);

}  // namespace kxpicture
