// One small picture (red left half, blue right half) written in every type a user may pick,
// JPEG 2000 by opj_compress; each is read back through the loader and checked as the JPEG
// it becomes. Broken files give their reason and leave the stored photo alone.
#include "PictureLoader.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int Argc = 1;
        static char Name[] = "kxpicture_tests";
        static char* Argv[] = {Name, nullptr};
        App = new QGuiApplication(Argc, Argv);
    }
    void TearDown() override { delete App; }
    QGuiApplication* App = nullptr;
};
const auto* const Environment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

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

}  // namespace
