// A request database full of users for the benchmarks: Users users, each in the five
// languages, with a photo (a few distinct JPEG pictures of a passport photo's size).
#pragma once

#include <QString>

#include <QByteArray>

// Creates File (it must not exist) brought to the current level; false with Error set.
// PhotoBytes > 0: every user's photo is one JPEG of about that many bytes in place of the
// small portraits.
bool MakeUsersBenchDatabase(const QString& File, int Users, QString* Error, int PhotoBytes = 0);
// A photo-like JPEG of about Bytes bytes (a camera's picture rather than a passport photo).
QByteArray LargeJpeg(int Bytes, int Seed);
