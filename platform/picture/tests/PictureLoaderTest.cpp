// One small picture (red left half, blue right half) written in every type a user may pick,
// JPEG 2000 by opj_compress; each is read back through the loader and checked as the JPEG
// it becomes. Broken files give their reason and leave the stored photo alone.
#include "PictureLoader.h"
#include "TestApplication.h"

#include "ChildPeak.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>


namespace {

const auto* const Environment =
    ::testing::AddGlobalTestEnvironment(new kxtest::ApplicationEnvironment("kxpicture_tests"));

constexpr int W = 40;
constexpr int H = 30;

QImage Sample()
{
    QImage I(W, H, QImage::Format_RGB32);
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X)
            I.setPixel(X, Y, X < W / 2 ? qRgb(220, 20, 20) : qRgb(20, 20, 220));
    return I;
}

// A GIF of the sample (Qt reads GIF but writes none): a two-colour palette and LZW codes of
// three bits, with a clear code every two pixels so the code width never grows.
QByteArray Gif()
{
    QByteArray G("GIF89a");
    auto Word = [&](int V) { G.append(char(V & 0xff)).append(char(V >> 8)); };
    Word(W);
    Word(H);
    G.append(char(0x80)).append('\0').append('\0');  // global table of 2 colours
    G.append("\xdc\x14\x14\x14\x14\xdc", 6);
    G.append(',');
    Word(0);
    Word(0);
    Word(W);
    Word(H);
    G.append('\0').append(char(2));  // no local table; minimum code size 2
    QByteArray Data;
    quint32 Bits = 0;
    int Count = 0;
    auto Code = [&](int C) {
        Bits |= quint32(C) << Count;
        Count += 3;
        while (Count >= 8) {
            Data.append(char(Bits & 0xff));
            Bits >>= 8;
            Count -= 8;
        }
    };
    for (int P = 0; P < W * H; ++P) {
        if (P % 2 == 0)
            Code(4);
        Code((P % W) < W / 2 ? 0 : 1);
    }
    Code(5);
    if (Count > 0)
        Data.append(char(Bits & 0xff));
    for (int I = 0; I < Data.size(); I += 255) {
        const QByteArray Block = Data.mid(I, 255);
        G.append(char(Block.size())).append(Block);
    }
    G.append('\0').append(';');
    return G;
}

QByteArray Encoded(const char* Format)
{
    QByteArray Out;
    QBuffer B(&Out);
    B.open(QIODevice::WriteOnly);
    QImageWriter Writer(&B, Format);
    if (QByteArray(Format) == "webp")
        Writer.setQuality(100);
    EXPECT_TRUE(Writer.write(Sample())) << Format << ": " << Writer.errorString().toStdString();
    return Out;
}

class PictureFiles : public ::testing::Test {
protected:
    QString Write(const QString& Name, const QByteArray& Bytes)
    {
        const QString F = Dir.filePath(Name);
        QFile File(F);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Bytes);
        return F;
    }
    // A JPEG 2000 file made by OpenJPEG's own tool from a PPM of the sample.
    QString Jpeg2000(const QString& Name)
    {
        const QString Ppm = Dir.filePath("sample.ppm");
        EXPECT_TRUE(Sample().save(Ppm, "PPM"));
        const QString Out = Dir.filePath(Name);
        QProcess P;
        // A small picture takes few resolution levels.
        P.start(QStringLiteral("opj_compress"), {"-i", Ppm, "-o", Out, "-n", "3"});
        EXPECT_TRUE(P.waitForFinished(30000)) << "opj_compress (libopenjp2-tools) must be installed";
        EXPECT_EQ(P.exitCode(), 0) << P.readAllStandardError().toStdString();
        return Out;
    }
    QTemporaryDir Dir;
};

void ExpectSampleJpeg(const QByteArray& Jpeg, const QString& What)
{
    SCOPED_TRACE(What.toStdString());
    ASSERT_TRUE(Jpeg.startsWith("\xff\xd8\xff")) << "not stored as JPEG";
    QImage Back;
    ASSERT_TRUE(Back.loadFromData(Jpeg, "JPEG"));
    ASSERT_EQ(Back.size(), QSize(W, H));
    for (const QPoint& P : {QPoint(5, 5), QPoint(W / 2 - 4, H - 5)}) {
        const QRgb C = Back.pixel(P);
        EXPECT_GT(qRed(C), 150);
        EXPECT_LT(qBlue(C), 90);
    }
    for (const QPoint& P : {QPoint(W - 5, 5), QPoint(W / 2 + 4, H - 5)}) {
        const QRgb C = Back.pixel(P);
        EXPECT_GT(qBlue(C), 150);
        EXPECT_LT(qRed(C), 90);
    }
}

TEST_F(PictureFiles, EveryPictureTypeIsStoredAsJpeg)
{
    const std::pair<QString, QByteArray> Files[] = {
        {"photo.jpg", Encoded("jpeg")}, {"photo.png", Encoded("png")},   {"photo.bmp", Encoded("bmp")},
        {"photo.gif", Gif()},           {"photo.tif", Encoded("tiff")},  {"photo.webp", Encoded("webp")},
        {"png-named.jpg", Encoded("png")},  // the content decides, not the name
    };
    QStringList Paths;
    for (const auto& [Name, Bytes] : Files)
        Paths << Write(Name, Bytes);
    Paths << Jpeg2000("photo.jp2") << Jpeg2000("photo.j2k");
    for (const QString& Path : Paths) {
        QByteArray Jpeg;
        const kxpicture::TPictureResult R = kxpicture::LoadPictureAsJpeg(Path, Jpeg);
        EXPECT_TRUE(R.Ok()) << Path.toStdString() << ": " << R.Detail.toStdString();
        ExpectSampleJpeg(Jpeg, Path);
    }
}

TEST_F(PictureFiles, TransparentPartsTurnWhite)
{
    QImage Clear(8, 8, QImage::Format_ARGB32);
    Clear.fill(Qt::transparent);
    QByteArray Png;
    QBuffer B(&Png);
    B.open(QIODevice::WriteOnly);
    ASSERT_TRUE(Clear.save(&B, "PNG"));
    QByteArray Jpeg;
    ASSERT_TRUE(kxpicture::LoadPictureAsJpeg(Write("clear.png", Png), Jpeg).Ok());
    QImage Back;
    ASSERT_TRUE(Back.loadFromData(Jpeg));
    EXPECT_GT(qGray(Back.pixel(4, 4)), 245);
}

TEST_F(PictureFiles, BrokenFilesGiveTheirReasonAndStoreNothing)
{
    using kxpicture::TPictureError;
    const QByteArray Png = Encoded("png");
    QFile Jp2File(Jpeg2000("whole.jp2"));
    ASSERT_TRUE(Jp2File.open(QIODevice::ReadOnly));
    const QByteArray Jp2 = Jp2File.readAll();
    const struct {
        const char* Name;
        QByteArray Bytes;
        TPictureError Error;
    } Cases[] = {
        {"notes.txt", "Esto no es una imagen.\n", TPictureError::NotAPicture},
        {"empty.png", "", TPictureError::NotAPicture},
        {"cut.png", Png.left(60), TPictureError::Damaged},
        {"cut.jp2", Jp2.left(Jp2.size() / 3), TPictureError::Damaged},
        {"garbage.jp2", Jp2.left(12) + QByteArray(400, '\x5a'), TPictureError::Damaged},
        {"garbage.j2k", QByteArray("\xff\x4f\xff\x51", 4) + QByteArray(100, '\x01'), TPictureError::Damaged},
    };
    const QByteArray Stored = "photo before";
    for (const auto& C : Cases) {
        QByteArray Jpeg = Stored;
        const kxpicture::TPictureResult R = kxpicture::LoadPictureAsJpeg(Write(C.Name, C.Bytes), Jpeg);
        EXPECT_EQ(int(R.Error), int(C.Error)) << C.Name << ": " << R.Detail.toStdString();
        EXPECT_EQ(Jpeg, Stored) << C.Name;
    }
    QByteArray Jpeg = Stored;
    EXPECT_EQ(int(kxpicture::LoadPictureAsJpeg(Dir.filePath("missing.png"), Jpeg).Error), int(TPictureError::Unreadable));
    EXPECT_EQ(Jpeg, Stored);
}

// Hostile files: a few bytes that declare a picture whose decoding would take gigabytes.
// Each is loaded in a child process, so a bound that does not hold shows as the child's peak
// (its address space is capped, so the machine survives a broken bound).

struct TChildLoad {
    int Error = -1;
    qint64 GrowthMb = -1;
};

TChildLoad LoadInChild(const QString& File)
{
    const TChildRun R = RunInChild([&] {
        QByteArray Jpeg;
        return QByteArray::number(int(kxpicture::LoadPictureAsJpeg(File, Jpeg).Error));
    });
    return R.Finished ? TChildLoad{R.Output.toInt(), R.GrowthMb} : TChildLoad{};
}

QByteArray Be16(quint32 V) { return QByteArray(1, char(V >> 8)) + char(V & 0xff); }
QByteArray Be32(quint32 V) { return Be16(V >> 16) + Be16(V & 0xffff); }
QByteArray Segment(quint32 Marker, const QByteArray& Body) { return Be16(Marker) + Be16(quint32(Body.size()) + 2) + Body; }

struct TCodestream {
    quint32 Width = 64, Height = 64, Components = 3, Tile = 0;  // 0: one tile
    int Levels = 5;
    int Precinct = -1;          // log2 of every precinct's side in the main header, -1: none
    int TilePartPrecinct = -1;  // the same in the tile-part header
};

// The coding style of a codestream: 64 x 64 code-blocks, reversible wavelet.
QByteArray CodingStyle(int Levels, int Precinct)
{
    QByteArray Cod;
    Cod += char(Precinct >= 0 ? 1 : 0);
    Cod += '\0' + Be16(1) + '\0';
    Cod += char(Levels) + QByteArray("\x04\x04\x00\x01", 4);
    if (Precinct >= 0)
        Cod += QByteArray(Levels + 1, char(Precinct | Precinct << 4));
    return Segment(0xFF52, Cod);
}

// A codestream whose one tile-part holds empty packets: OpenJPEG decodes it as a black picture
// of whatever size its SIZ marker declares.
QByteArray Codestream(const TCodestream& C)
{
    const quint32 Tile = C.Tile ? C.Tile : std::max(C.Width, C.Height);
    QByteArray Siz = Be16(0) + Be32(C.Width) + Be32(C.Height) + Be32(0) + Be32(0) + Be32(Tile) + Be32(Tile) + Be32(0)
                     + Be32(0) + Be16(C.Components);
    for (quint32 I = 0; I < C.Components; ++I)
        Siz += QByteArray("\x07\x01\x01", 3);
    QByteArray Out = Be16(0xFF4F) + Segment(0xFF51, Siz) + CodingStyle(C.Levels, C.Precinct);
    Out += Segment(0xFF5C, '\x40' + QByteArray(1 + 3 * C.Levels, '\x40'));
    QByteArray TilePart = Be16(0) + Be32(0) + '\0' + '\x01';
    Out += Segment(0xFF90, TilePart);
    if (C.TilePartPrecinct >= 0)
        Out += CodingStyle(C.Levels, C.TilePartPrecinct);
    return Out + Be16(0xFF93) + QByteArray(int(C.Components) * (C.Levels + 1) * 4, '\0') + Be16(0xFFD9);
}

QByteArray Box(const char* Type, const QByteArray& Content) { return Be32(quint32(Content.size()) + 8) + Type + Content; }

// A JP2 file of a grey codestream whose palette gives each pixel Channels values.
QByteArray PaletteJp2(quint32 Side, int Channels)
{
    const QByteArray Ihdr = Box("ihdr", Be32(Side) + Be32(Side) + Be16(1) + QByteArray("\x07\x07\x00\x00", 4));
    const QByteArray Colr = Box("colr", QByteArray("\x01\x00\x00", 3) + Be32(16));
    QByteArray Map;
    for (int I = 0; I < Channels; ++I)
        Map += Be16(0) + '\x01' + char(I);
    const QByteArray Pclr = Box("pclr", Be16(256) + char(Channels) + QByteArray(Channels, '\x07') + QByteArray(256 * Channels, '\0'));
    return Box("jP  ", "\x0d\x0a\x87\x0a") + Box("ftyp", "jp2 " + Be32(0) + "jp2 ")
           + Box("jp2h", Ihdr + Colr + Pclr + Box("cmap", Map))
           + Box("jp2c", Codestream({.Width = Side, .Height = Side, .Components = 1}));
}

// A GIF whose screen and image declare Side x Side pixels and hold none.
QByteArray GifHeader(quint16 Side)
{
    const QByteArray Le = QByteArray(1, char(Side & 0xff)) + char(Side >> 8);
    return "GIF89a" + Le + Le + QByteArray(3, '\0') + ',' + QByteArray(4, '\0') + Le + Le + QByteArray("\x00\x02\x00;", 4);
}

}  // namespace

TEST_F(PictureFiles, HostilePicturesAreRefusedBeforeTheyAreDecoded)
{
    using kxpicture::TPictureError;
    QByteArray WidePng;
    {
        QBuffer B(&WidePng);
        B.open(QIODevice::WriteOnly);
        QImage Wide(70000, 2, QImage::Format_Mono);
        Wide.fill(0);
        ASSERT_TRUE(Wide.save(&B, "PNG"));
    }
    const struct {
        const char* Name;
        QByteArray Bytes;
        TPictureError Error;
    } Cases[] = {
        {"components.j2k", Codestream({.Width = 1448, .Height = 1448, .Components = 1024}), TPictureError::Unsupported},
        {"five.j2k", Codestream({.Components = 5}), TPictureError::Unsupported},
        {"palette.jp2", PaletteJp2(1448, 255), TPictureError::Unsupported},
        {"huge.j2k", Codestream({.Width = 8192, .Height = 8192}), TPictureError::TooLarge},
        {"wide.j2k", Codestream({.Width = 70000, .Height = 8}), TPictureError::TooLarge},
        {"tiles.j2k", Codestream({.Width = 255, .Height = 255, .Components = 4, .Tile = 1}), TPictureError::TooLarge},
        {"precincts.j2k", Codestream({.Width = 1024, .Height = 1024, .Components = 1, .Levels = 0, .Precinct = 0}),
         TPictureError::TooLarge},
        {"tile-part.j2k",
         Codestream({.Width = 1024, .Height = 1024, .Components = 1, .Levels = 0, .TilePartPrecinct = 0}),
         TPictureError::TooLarge},
        {"huge.gif", GifHeader(30000), TPictureError::TooLarge},
        {"wide.png", WidePng, TPictureError::TooLarge},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        const TChildLoad R = LoadInChild(Write(C.Name, C.Bytes));
        EXPECT_EQ(R.Error, int(C.Error));
        EXPECT_GE(R.GrowthMb, 0);
        EXPECT_LT(R.GrowthMb, 32);
    }
}

// The largest pictures that pass still load: their decoding within the bound, and beside it
// the picture made from it (at most the bound again).
TEST_F(PictureFiles, PicturesWithinTheBoundLoad)
{
    const struct {
        const char* Name;
        QByteArray Bytes;
    } Cases[] = {
        {"grey.j2k", Codestream({.Width = 5500, .Height = 5500, .Components = 1})},
        {"colour.j2k", Codestream({.Width = 3200, .Height = 3200})},
        {"palette.jp2", PaletteJp2(64, 3)},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        const TChildLoad R = LoadInChild(Write(C.Name, C.Bytes));
        EXPECT_EQ(R.Error, int(kxpicture::TPictureError::None));
        EXPECT_LT(R.GrowthMb, 2 * (kxpicture::MaxPictureBytes >> 20) + 32);
    }
}
