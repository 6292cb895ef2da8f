#include "Jpeg2000Reader.h"

#include "Jpeg2000Header.h"

#include <openjpeg.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace kxpicture {

namespace {

const char Jp2Signature[] = "\x00\x00\x00\x0C\x6A\x50\x20\x20\x0D\x0A\x87\x0A";
const char CodestreamSignature[] = "\xFF\x4F\xFF\x51";

struct MemoryStream {
    const QByteArray* Bytes;
    OPJ_OFF_T Pos = 0;
};

OPJ_SIZE_T Read(void* Buffer, OPJ_SIZE_T Size, void* User)
{
    auto* S = static_cast<MemoryStream*>(User);
    const OPJ_OFF_T Left = S->Bytes->size() - S->Pos;
    if (Left <= 0)
        return static_cast<OPJ_SIZE_T>(-1);
    const OPJ_SIZE_T N = std::min<OPJ_SIZE_T>(Size, static_cast<OPJ_SIZE_T>(Left));
    std::memcpy(Buffer, S->Bytes->constData() + S->Pos, N);
    S->Pos += static_cast<OPJ_OFF_T>(N);
    return N;
}

OPJ_OFF_T Skip(OPJ_OFF_T Count, void* User)
{
    auto* S = static_cast<MemoryStream*>(User);
    const OPJ_OFF_T To = std::clamp<OPJ_OFF_T>(S->Pos + Count, 0, S->Bytes->size());
    const OPJ_OFF_T Done = To - S->Pos;
    S->Pos = To;
    return Done;
}

OPJ_BOOL Seek(OPJ_OFF_T To, void* User)
{
    auto* S = static_cast<MemoryStream*>(User);
    if (To < 0 || To > S->Bytes->size())
        return OPJ_FALSE;
    S->Pos = To;
    return OPJ_TRUE;
}

void KeepError(const char* Message, void* User)
{
    auto* Error = static_cast<QString*>(User);
    if (Error->isEmpty())
        *Error = QString::fromUtf8(Message).trimmed();
}

void Quiet(const char*, void*) {}

struct CodecDeleter {
    void operator()(opj_codec_t* C) const { opj_destroy_codec(C); }
};
struct StreamDeleter {
    void operator()(opj_stream_t* S) const { opj_stream_destroy(S); }
};
struct ImageDeleter {
    void operator()(opj_image_t* I) const { opj_image_destroy(I); }
};

// One sample of a component at picture coordinates, scaled to 0..255.
inline int Sample(const opj_image_comp_t& C, OPJ_UINT32 X, OPJ_UINT32 Y, OPJ_UINT32 X0, OPJ_UINT32 Y0)
{
    // A subsampled component holds one sample for dx x dy pixels of the reference grid.
    const qint64 Cx = std::clamp<qint64>(qint64(X + X0) / C.dx - C.x0, 0, qint64(C.w) - 1);
    const qint64 Cy = std::clamp<qint64>(qint64(Y + Y0) / C.dy - C.y0, 0, qint64(C.h) - 1);
    int V = C.data[Cy * C.w + Cx];
    if (C.sgnd)
        V += 1 << (C.prec - 1);
    if (C.prec > 8)
        V >>= (C.prec - 8);
    else if (C.prec < 8)
        V = V * 255 / ((1 << C.prec) - 1);
    return std::clamp(V, 0, 255);
}

}  // namespace

bool IsJpeg2000(const QByteArray& Bytes)
{
    return Bytes.startsWith(QByteArray(Jp2Signature, 12)) || Bytes.startsWith(QByteArray(CodestreamSignature, 4));
}

QImage ReadJpeg2000(const QByteArray& Bytes, TPictureResult* Result)
{
    QString Message;
    auto Fail = [&](TPictureError Kind, const QString& Text) {
        Result->Error = Kind;
        Result->Detail = Message.isEmpty() ? Text : Message;
        return QImage();
    };
    auto Damaged = [&](const QString& Text) { return Fail(TPictureError::Damaged, Text); };

    // Refused on what the file declares, before OpenJPEG allocates anything for it.
    TJpeg2000Header Declared;
    if (!ReadJpeg2000Header(Bytes, &Declared, &Message))
        return Damaged(Message);
    if (Declared.Channels() > MaxPictureChannels || Declared.Components.size() > MaxPictureChannels)
        return Fail(TPictureError::Unsupported, QStringLiteral("picture of %1 components").arg(std::max<qsizetype>(Declared.Channels(), Declared.Components.size())));
    if (Declared.Width > MaxJpegSide || Declared.Height > MaxJpegSide)
        return Fail(TPictureError::TooLarge, QStringLiteral("picture of %1 x %2 pixels").arg(Declared.Width).arg(Declared.Height));
    if (Declared.DecodeBytes() > MaxPictureBytes)
        return Fail(TPictureError::TooLarge, QStringLiteral("picture of %1 x %2 pixels in %3 components and %4 tiles would need %5 MB")
                                                 .arg(Declared.Width).arg(Declared.Height).arg(Declared.Components.size())
                                                 .arg(Declared.Tiles).arg(Declared.DecodeBytes() >> 20));

    const bool Jp2 = Bytes.startsWith(QByteArray(Jp2Signature, 12));
    std::unique_ptr<opj_codec_t, CodecDeleter> Codec(opj_create_decompress(Jp2 ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K));
    if (!Codec)
        return Damaged(QStringLiteral("no decoder"));
    opj_set_error_handler(Codec.get(), KeepError, &Message);
    opj_set_warning_handler(Codec.get(), Quiet, nullptr);
    opj_set_info_handler(Codec.get(), Quiet, nullptr);
    opj_dparameters_t Params;
    opj_set_default_decoder_parameters(&Params);
    if (!opj_setup_decoder(Codec.get(), &Params))
        return Damaged(QStringLiteral("decoder set-up failed"));

    MemoryStream Source{&Bytes};
    opj_image_t* Raw = nullptr;
    {
        // The stream goes before the pixels are used.
        std::unique_ptr<opj_stream_t, StreamDeleter> Stream(opj_stream_create(64 * 1024, OPJ_TRUE));
        if (!Stream)
            return Damaged(QStringLiteral("no stream"));
        opj_stream_set_user_data(Stream.get(), &Source, nullptr);
        opj_stream_set_user_data_length(Stream.get(), static_cast<OPJ_UINT64>(Bytes.size()));
        opj_stream_set_read_function(Stream.get(), Read);
        opj_stream_set_skip_function(Stream.get(), Skip);
        opj_stream_set_seek_function(Stream.get(), Seek);
        if (!opj_read_header(Stream.get(), Codec.get(), &Raw))
            return Damaged(QStringLiteral("unreadable header"));
        std::unique_ptr<opj_image_t, ImageDeleter> Header(Raw);
        // What was checked must be what OpenJPEG decodes.
        if (qint64(Raw->x1) - Raw->x0 != Declared.Width || qint64(Raw->y1) - Raw->y0 != Declared.Height
            || Raw->numcomps != OPJ_UINT32(Declared.Components.size()))
            return Damaged(QStringLiteral("inconsistent header"));
        if (!opj_decode(Codec.get(), Stream.get(), Raw) || !opj_end_decompress(Codec.get(), Stream.get()))
            return Damaged(QStringLiteral("damaged picture data"));
        Header.release();
    }
    std::unique_ptr<opj_image_t, ImageDeleter> Image(Raw);
    const OPJ_UINT32 W = Image->x1 - Image->x0;
    const OPJ_UINT32 H = Image->y1 - Image->y0;
    for (OPJ_UINT32 C = 0; C < Image->numcomps; ++C) {
        const opj_image_comp_t& Comp = Image->comps[C];
        if (!Comp.data || Comp.w == 0 || Comp.h == 0 || Comp.dx == 0 || Comp.dy == 0 || Comp.prec == 0 || Comp.prec > 31)
            return Damaged(QStringLiteral("damaged picture data"));
    }
    if (Image->numcomps == 0 || Image->numcomps > OPJ_UINT32(MaxPictureChannels))
        return Damaged(QStringLiteral("damaged picture data"));
    const OPJ_UINT32 N = Image->numcomps;
    const bool Colour = N >= 3;
    const bool Alpha = N == 2 || N >= 4;
    const bool YCC = Image->color_space == OPJ_CLRSPC_SYCC;
    QImage Out(static_cast<int>(W), static_cast<int>(H), Alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (Out.isNull())
        return Damaged(QStringLiteral("out of memory"));
    for (OPJ_UINT32 Y = 0; Y < H; ++Y) {
        auto* Line = reinterpret_cast<QRgb*>(Out.scanLine(static_cast<int>(Y)));
        for (OPJ_UINT32 X = 0; X < W; ++X) {
            int R = Sample(Image->comps[0], X, Y, Image->x0, Image->y0);
            int G = R;
            int B = R;
            if (Colour) {
                G = Sample(Image->comps[1], X, Y, Image->x0, Image->y0);
                B = Sample(Image->comps[2], X, Y, Image->x0, Image->y0);
                if (YCC) {
                    const int Yv = R;
                    const int Cb = G - 128;
                    const int Cr = B - 128;
                    R = std::clamp(Yv + (1402 * Cr) / 1000, 0, 255);
                    G = std::clamp(Yv - (344 * Cb + 714 * Cr) / 1000, 0, 255);
                    B = std::clamp(Yv + (1772 * Cb) / 1000, 0, 255);
                }
            }
            const int A = Alpha ? Sample(Image->comps[N == 2 ? 1 : 3], X, Y, Image->x0, Image->y0) : 255;
            Line[X] = qRgba(R, G, B, A);
        }
    }
    return Out;
}

}  // namespace kxpicture
