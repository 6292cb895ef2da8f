#include "Jpeg2000Header.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kxpicture {

namespace {

// What OpenJPEG 2.5 holds, measured: every sample as a 32-bit integer; some 10 KB of coding
// parameters per tile and 1 KB more per component; some 550 bytes per code-block with its
// share of the precinct's tag trees.
constexpr double SampleBytes = 4;
constexpr double TileBytes = 16 * 1024;
constexpr double BlockBytes = 640;

enum : quint16 { SOC = 0xFF4F, SIZ = 0xFF51, COD = 0xFF52, COC = 0xFF53, SOT = 0xFF90, SOD = 0xFF93, EOC = 0xFFD9 };

class Bytes {
public:
    Bytes(const char* Data, qint64 Size) : D(reinterpret_cast<const uchar*>(Data)), N(Size) {}
    bool Has(qint64 At, qint64 Count) const { return At >= 0 && Count >= 0 && At <= N && Count <= N - At; }
    quint32 U8(qint64 At) const { return D[At]; }
    quint32 U16(qint64 At) const { return quint32(D[At]) << 8 | D[At + 1]; }
    quint32 U32(qint64 At) const { return U16(At) << 16 | U16(At + 2); }
    quint64 U64(qint64 At) const { return quint64(U32(At)) << 32 | U32(At + 4); }
    qint64 Size() const { return N; }
    const char* At(qint64 Offset) const { return reinterpret_cast<const char*>(D + Offset); }

private:
    const uchar* D;
    qint64 N;
};

struct Box {
    quint32 Type = 0;
    qint64 Content = 0;  // offset of the content
    qint64 End = 0;
};

// The box at At inside [At, Limit); false when there is none that fits.
bool ReadBox(const Bytes& B, qint64 At, qint64 Limit, Box* Out)
{
    if (!B.Has(At, 8) || At + 8 > Limit)
        return false;
    const quint64 Length = B.U32(At);
    Out->Type = B.U32(At + 4);
    Out->Content = At + 8;
    quint64 Total = Length;
    if (Length == 1) {
        if (!B.Has(At, 16) || At + 16 > Limit)
            return false;
        Total = B.U64(At + 8);
        Out->Content = At + 16;
    } else if (Length == 0) {
        Total = quint64(Limit - At);
    }
    if (Total < quint64(Out->Content - At) || Total > quint64(Limit - At))
        return false;
    Out->End = At + qint64(Total);
    return true;
}

constexpr quint32 BoxType(const char (&T)[5]) { return quint32(uchar(T[0])) << 24 | uchar(T[1]) << 16 | uchar(T[2]) << 8 | uchar(T[3]); }

// The fewest samples a code-block of this coding style (SPcod or SPcoc at At) may hold: the
// precincts of a resolution cut its code-blocks to their own size.
int SmallestBlockOf(const Bytes& B, qint64 At, qint64 End, bool Precincts)
{
    if (!B.Has(At, 5) || At + 5 > End)
        return 1;
    const int Levels = int(B.U8(At));
    int W = std::clamp(int(B.U8(At + 1)) + 2, 2, 10);
    int H = std::clamp(int(B.U8(At + 2)) + 2, 2, 10);
    if (Precincts) {
        for (int R = 0; R <= Levels; ++R) {
            if (!B.Has(At + 5 + R, 1) || At + 5 + R >= End)
                return 1;
            const int P = int(B.U8(At + 5 + R));
            const int Band = R > 0 ? 1 : 0;  // a band of a higher resolution has half its precinct
            W = std::min(W, std::max(0, (P & 15) - Band));
            H = std::min(H, std::max(0, (P >> 4) - Band));
        }
    }
    return 1 << (W + H);
}

// The coding styles in the marker segments from At up to the marker Stop (or the end):
// COD and COC of the main header and of every tile-part header. Gives the offset of Stop.
qint64 ReadSegments(const Bytes& B, qint64 At, quint32 Stop, int Components, TJpeg2000Header* H)
{
    while (B.Has(At, 2)) {
        const quint32 Marker = B.U16(At);
        if (Marker == Stop || Marker == EOC || !B.Has(At, 4))
            return At;
        const qint64 Length = B.U16(At + 2);
        if (Length < 2 || !B.Has(At + 2, Length))
            return -1;
        const qint64 End = At + 2 + Length;
        if (Marker == COD && Length >= 3) {
            const bool Precincts = B.U8(At + 4) & 1;
            H->SmallestBlock = std::min(H->SmallestBlock, SmallestBlockOf(B, At + 9, End, Precincts));
        } else if (Marker == COC) {
            const qint64 Style = At + 4 + (Components < 257 ? 1 : 2);
            if (B.Has(Style, 1) && Style < End)
                H->SmallestBlock = std::min(H->SmallestBlock, SmallestBlockOf(B, Style + 1, End, B.U8(Style) & 1));
        }
        At = End;
    }
    return -1;
}

bool ReadCodestream(const Bytes& B, qint64 At, TJpeg2000Header* H, QString* Error)
{
    if (!B.Has(At, 4) || B.U16(At) != SOC || B.U16(At + 2) != SIZ) {
        *Error = QStringLiteral("no codestream");
        return false;
    }
    const qint64 Siz = At + 4;
    if (!B.Has(Siz, 40)) {
        *Error = QStringLiteral("unreadable header");
        return false;
    }
    const qint64 X1 = B.U32(Siz + 4), Y1 = B.U32(Siz + 8), X0 = B.U32(Siz + 12), Y0 = B.U32(Siz + 16);
    const qint64 Tw = B.U32(Siz + 20), Th = B.U32(Siz + 24), Tx0 = B.U32(Siz + 28), Ty0 = B.U32(Siz + 32);
    const int Count = int(B.U16(Siz + 36));
    if (X1 <= X0 || Y1 <= Y0 || Tw == 0 || Th == 0 || Tx0 > X0 || Ty0 > Y0 || Count == 0
        || B.U16(Siz) != 38 + 3 * quint32(Count) || !B.Has(Siz + 38, 3LL * Count)) {
        *Error = QStringLiteral("unreadable header");
        return false;
    }
    H->Width = X1 - X0;
    H->Height = Y1 - Y0;
    H->TileWidth = Tw;
    H->TileHeight = Th;
    const qint64 Across = (X1 - Tx0 + Tw - 1) / Tw;
    const qint64 Down = (Y1 - Ty0 + Th - 1) / Th;
    H->Tiles = Across > std::numeric_limits<qint64>::max() / Down ? std::numeric_limits<qint64>::max() : Across * Down;
    H->Components.resize(Count);
    for (int C = 0; C < Count; ++C) {
        H->Components[C].Dx = int(B.U8(Siz + 39 + 3 * C));
        H->Components[C].Dy = int(B.U8(Siz + 40 + 3 * C));
        if (H->Components[C].Dx == 0 || H->Components[C].Dy == 0) {
            *Error = QStringLiteral("unreadable header");
            return false;
        }
    }
    // The main header, then each tile-part's header; Psot leads from one tile-part to the next.
    qint64 Next = ReadSegments(B, Siz + 36 + 2 + 3LL * Count, SOT, Count, H);
    while (Next >= 0 && B.Has(Next, 12) && B.U16(Next) == SOT) {
        const qint64 Length = B.U32(Next + 6);
        ReadSegments(B, Next + 12, SOD, Count, H);
        if (Length < 12)
            break;  // 0: the last tile-part runs to the end
        Next += Length;
    }
    return true;
}

}  // namespace

qint64 TJpeg2000Header::DecodeBytes() const
{
    double Samples = 0;
    double TileSamples = 0;
    double FirstSamples = 0;
    for (const TComponent& C : Components) {
        const double S = std::ceil(double(Width) / C.Dx) * std::ceil(double(Height) / C.Dy);
        Samples += S;
        TileSamples += std::ceil(double(std::min(TileWidth, Width)) / C.Dx) * std::ceil(double(std::min(TileHeight, Height)) / C.Dy);
        if (FirstSamples == 0)
            FirstSamples = S;
    }
    double Bytes = Samples * SampleBytes + (Samples / SmallestBlock + 1) * BlockBytes + double(Tiles) * TileBytes;
    if (Tiles > 1)
        Bytes += TileSamples * SampleBytes;  // the tile being decoded, beside the picture
    Bytes += PaletteChannels * FirstSamples * SampleBytes;
    return Bytes >= double(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max() : qint64(Bytes);
}

bool ReadJpeg2000Header(const QByteArray& Data, TJpeg2000Header* Header, QString* Error)
{
    *Header = {};
    const Bytes B(Data.constData(), Data.size());
    if (B.Has(0, 4) && B.U16(0) == SOC)
        return ReadCodestream(B, 0, Header, Error);
    // A JP2 file: its header box (with a palette, perhaps) comes before the codestream box.
    Box Top;
    for (qint64 At = 0; ReadBox(B, At, B.Size(), &Top); At = Top.End) {
        if (Top.Type == BoxType("jp2h")) {
            Box Inner;
            for (qint64 In = Top.Content; ReadBox(B, In, Top.End, &Inner); In = Inner.End)
                if (Inner.Type == BoxType("pclr") && B.Has(Inner.Content, 3) && Inner.Content + 3 <= Inner.End)
                    Header->PaletteChannels = std::max(1, int(B.U8(Inner.Content + 2)));
        } else if (Top.Type == BoxType("jp2c")) {
            return ReadCodestream(Bytes(B.At(Top.Content), Top.End - Top.Content), 0, Header, Error);
        }
        if (Top.End <= At)
            break;
    }
    *Error = QStringLiteral("no codestream");
    return false;
}

}  // namespace kxpicture
