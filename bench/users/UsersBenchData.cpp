#include "UsersBenchData.h"

#include "Ado.h"
#include "modCreaBaseSolicitudes.h"
#include "modDataBusinessADOActualizaSOL.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace {

// A photo-like picture: a soft gradient, a face-coloured oval and some grain, so it
// compresses like a real small portrait (a few kilobytes).
QByteArray PortraitJpeg(int Seed)
{
    QRandomGenerator Random(quint32(Seed) * 7919u + 17u);
    QImage I(162, 227, QImage::Format_RGB32);
    QPainter P(&I);
    QLinearGradient G(0, 0, 0, 227);
    G.setColorAt(0, QColor::fromHsv(Random.bounded(360), 60, 230));
    G.setColorAt(1, QColor::fromHsv(Random.bounded(360), 90, 120));
    P.fillRect(I.rect(), G);
    P.setBrush(QColor(220, 180, 150));
    P.setPen(Qt::NoPen);
    P.drawEllipse(QPoint(81, 90), 42, 55);
    P.setBrush(QColor::fromHsv(Random.bounded(360), 120, 90));
    P.drawRoundedRect(20, 160, 122, 80, 30, 30);
    P.end();
    for (int N = 0; N < 3000; ++N) {
        const int X = Random.bounded(162);
        const int Y = Random.bounded(227);
        const QColor C = I.pixelColor(X, Y);
        const int D = Random.bounded(-12, 13);
        I.setPixelColor(X, Y, QColor(qBound(0, C.red() + D, 255), qBound(0, C.green() + D, 255), qBound(0, C.blue() + D, 255)));
    }
    QByteArray Out;
    QBuffer B(&Out);
    B.open(QIODevice::WriteOnly);
    I.save(&B, "JPEG", 80);
    return Out;
}

QByteArray Jpeg(const QImage& I, int Quality)
{
    QByteArray Out;
    QBuffer B(&Out);
    B.open(QIODevice::WriteOnly);
    I.save(&B, "JPEG", Quality);
    return Out;
}

}  // namespace

QByteArray LargeJpeg(int Bytes, int Seed)
{
    // Grain over a gradient compresses like a photo; the size is found by scaling the sides.
    QRandomGenerator Random(quint32(Seed) * 104729u + 3u);
    const auto Picture = [&Random](int W, int H) {
        QImage I(W, H, QImage::Format_RGB32);
        for (int Y = 0; Y < H; ++Y) {
            auto* Line = reinterpret_cast<QRgb*>(I.scanLine(Y));
            for (int X = 0; X < W; ++X) {
                const int G = int(Random.bounded(48));
                Line[X] = qRgb(qBound(0, 60 + X * 150 / W + G, 255), qBound(0, 90 + Y * 120 / H + G, 255), qBound(0, 140 + G, 255));
            }
        }
        return I;
    };
    int W = 600, H = 800;
    QByteArray Out = Jpeg(Picture(W, H), 85);
    for (int Try = 0; Try < 4 && qAbs(Out.size() - Bytes) > Bytes / 20; ++Try) {
        const double Scale = std::sqrt(double(Bytes) / double(Out.size()));
        W = std::max(16, int(W * Scale));
        H = std::max(16, int(H * Scale));
        Out = Jpeg(Picture(W, H), 85);
    }
    return Out;
}

bool MakeUsersBenchDatabase(const QString& File, int Users, QString* Error, int PhotoBytes)
{
    QString Msg;
    if (!CreateRequestsDatabase(File, QStringLiteral("clave"), Msg)) {
        *Error = Msg;
        return false;
    }
    TDataBusinessADOActualizaSOL Engine;
    if (!Engine.ActualizaEstructuraBD(ado::jetConnectionString(File), Msg)) {
        *Error = Msg;
        return false;
    }
    try {
        ado::Connection Cn(ado::jetConnectionString(File));
        Cn.open();
        QVector<QByteArray> Photos;
        for (int P = 0; P < (PhotoBytes > 0 ? 4 : 24); ++P)
            Photos.append(PhotoBytes > 0 ? LargeJpeg(PhotoBytes, P) : PortraitJpeg(P));
        static const char* const Names[] = {"Ana", "Luis", "Núria", "Óscar", "Beto", "Carla", "Íñigo", "Zoe", "Marta", "Pablo"};
        static const char* const Groups[] = {"Ventas", "Almacén", "Compras", "Dirección", "Taller", "Sistemas", "Calidad"};
        Cn.beginTrans();
        Cn.execute(QStringLiteral("DELETE FROM Users"));
        ado::Command Insert(&Cn);
        Insert.setCommandText(QStringLiteral(
            "INSERT INTO Users (Id_User, UserName, Password, Administrator, Email, Phone, Department, Photo, Question, "
            "Answer, Group2, PhoneCode, Movil, SendEmail, Id_Language) VALUES (:id, :name, :pwd, :admin, :mail, :phone, "
            ":dept, :photo, :q, :a, :g2, :code, :movil, :send, :lang)"));
        for (int U = 1; U <= Users; ++U) {
            const QString Name = QStringLiteral("%1 %2").arg(QString::fromUtf8(Names[U % 10])).arg(U, 5, 10, QLatin1Char('0'));
            for (const char* Language : {"ES", "EN", "FR", "IT", "PT"}) {
                const QVariantList Values = {U, Name, QStringLiteral("clave%1").arg(U % 1000), U % 50 == 1,
                                             QStringLiteral("user%1@kx.example").arg(U), QStringLiteral("555-%1").arg(U),
                                             QString::fromUtf8(Groups[U % 7]), Photos[U % Photos.size()],
                                             QStringLiteral("¿Color?"), QStringLiteral("Azul"),
                                             QStringLiteral("Zona %1").arg(U % 5), QStringLiteral("34"),
                                             QStringLiteral("600%1").arg(U), U % 3 == 0, QString::fromLatin1(Language)};
                for (int V = 0; V < Values.size(); ++V)
                    Insert.setParameter(V, Values[V]);
                Insert.execute();
            }
        }
        Cn.commitTrans();
    } catch (const std::exception& E) {
        *Error = QString::fromUtf8(E.what());
        return false;
    }
    return true;
}
