// One message of the alert window, and the escaping of data values put into its lines; free
// of widgets, so that an engine can build messages without the window.
#pragma once

#include <QString>
#include <QStringList>

// A data value made safe for a message line: markup characters escaped, its line breaks kept
// as single breaks.
QString AlertHtmlEscape(const QString& Value);

struct TAlertMessage {
    QStringList Text;      // lines of simple HTML, shown one after the other
    int ImageIndex = 0;    // picture of the image list; none when out of range
    qint64 Tag = 0;        // the caller's own value (an id)
    quint32 Color = 0xFFFFFF;    // gradient of the message, top ($BBGGRR)
    quint32 ColorTo = 0xFFFFFF;  // and bottom
};
