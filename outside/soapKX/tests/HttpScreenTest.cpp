// Request framing and the XML screen, without a server.
#include "HttpFraming.h"
#include "XmlScreen.h"

#include <gtest/gtest.h>

using namespace soapkx;

namespace {

const qsizetype kMax = 1024 * 1024;

QByteArray post(const QByteArray& body, const QByteArray& extraHeaders = {})
{
    return "POST /soapKX.exe/soap HTTP/1.1\r\nHost: h\r\nContent-Type: text/xml\r\n" + extraHeaders +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray envelope(const QByteArray& inner, const QByteArray& attributes = {})
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SOAP-ENV:Envelope "
           "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:ns=\"urn:DataModule-IsoapdmKX9\"" +
           attributes + "><SOAP-ENV:Body>" + inner + "</SOAP-ENV:Body></SOAP-ENV:Envelope>\n";
}

QByteArray repeated(const char* pattern, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += QByteArray(pattern).replace("%", QByteArray::number(i));
    return out;
}

}  // namespace

TEST(HttpFraming, FindsWhereEachRequestEnds)
{
    const QByteArray first = post("<a/>");
    const QByteArray second = "GET /soapKX.exe/wsdl/IsoapdmKX9 HTTP/1.1\r\nHost: h\r\n\r\n";

    // a request and the start of the next: the first is whole and only its bytes are taken
    QByteArray received = first + second.left(10);
    HttpFrame f = plainHttpRequest(received, kMax);
    ASSERT_EQ(f.state, HttpFrame::State::Complete);
    EXPECT_EQ(f.consumed, first.size());
    EXPECT_EQ(f.body, "<a/>");
    EXPECT_EQ(frameHttpRequest(received, kMax).consumed, first.size());
    EXPECT_TRUE(f.keepAlive);
    EXPECT_EQ(f.host, "h");

    f = frameHttpRequest((first + second).mid(first.size()), kMax);
    ASSERT_EQ(f.state, HttpFrame::State::Complete);
    EXPECT_EQ(f.method, "GET");

    // every cut of a request is incomplete, never complete or bad
    for (qsizetype cut = 0; cut < first.size(); ++cut)
        EXPECT_EQ(frameHttpRequest(first.left(cut), kMax).state, HttpFrame::State::Incomplete) << cut;

    // a search that goes on from where an earlier one stopped finds the same end, also
    // when the blank line straddles the two (and after blank lines before the request)
    for (const QByteArray& request : {first, "\r\n\r\n" + first, QByteArray("GET / HTTP/1.0\n\n")}) {
        const qsizetype end = findHeaderEnd(request);
        ASSERT_GT(end, 0);
        for (qsizetype searched = 0; searched < end; ++searched) {
            EXPECT_LT(findHeaderEnd(request.left(searched)), 0) << searched;
            EXPECT_EQ(findHeaderEnd(request, searched), end) << searched;
        }
    }
}

TEST(HttpFraming, ChunkedBodiesAndContinueComeOutPlain)
{
    const QByteArray chunked = "POST /soapKX.exe/soap HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n"
                               "Expect: 100-continue\r\n\r\n";
    HttpFrame f = frameHttpRequest(chunked, kMax);
    EXPECT_EQ(f.state, HttpFrame::State::Incomplete);
    EXPECT_TRUE(f.expectsContinue);

    const QByteArray chunks = "3;x=y\r\n<a/\r\n1\r\n>\r\n0\r\n\r\n";
    QByteArray received = chunked + chunks + "NEXT";
    const QByteArray kept = received;
    f = plainHttpRequest(received, kMax);
    ASSERT_EQ(f.state, HttpFrame::State::Complete);
    EXPECT_EQ(f.body, "<a/>");
    EXPECT_EQ(f.consumed, chunked.size() + chunks.size());
    EXPECT_FALSE(f.head.contains("chunked"));
    EXPECT_FALSE(f.head.contains("Expect"));
    EXPECT_TRUE(f.head.endsWith("Content-Length: 4\r\n\r\n"));
    // joined where it lay: the next request's bytes and any other holder's copy stay as they were
    EXPECT_TRUE(received.endsWith("NEXT"));
    EXPECT_EQ(kept, chunked + chunks + "NEXT");
}

TEST(HttpFraming, KeepAliveAsEachVersionMeansIt)
{
    const struct {
        QByteArray head;
        bool keep;
    } cases[] = {
        {"GET / HTTP/1.1\r\n", true},
        {"GET / HTTP/1.1\r\nConnection: close\r\n", false},
        {"GET / HTTP/1.0\r\n", false},
        {"GET / HTTP/1.0\r\nConnection: Keep-Alive\r\n", true},
    };
    for (const auto& c : cases) {
        const HttpFrame f = frameHttpRequest(c.head + "\r\n", kMax);
        ASSERT_EQ(f.state, HttpFrame::State::Complete) << c.head.constData();
        EXPECT_EQ(f.keepAlive, c.keep) << c.head.constData();
        EXPECT_TRUE(f.host.isEmpty());
    }
}

TEST(HttpFraming, RefusesWhatCouldBeReadTwoWays)
{
    const struct {
        QByteArray request;
        int status;
    } cases[] = {
        {"POST / HTTP/1.1\r\nContent-Length: 4\r\nTransfer-Encoding: chunked\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nContent-Length: 4\r\nContent-Length: 5\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nContent-Length: +4\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nContent-Length: 4 4\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nContent-Length : 4\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nX: a\r\n folded\r\nContent-Length: 0\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nHost: a\r\nHost: b\r\nContent-Length: 0\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: gzip, chunked\r\n\r\n", 501},
        {"POST / HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", 413},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nFFFFFFFF\r\n", 413},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 400},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" + QByteArray("1\r\nx\r\n").repeated(MaxHttpChunks + 2), 400},
        {"POST / HTTP/1.1\r\n\r\n", 411},
        {"POST / HTTP/1.1\r\nContent-Encoding: gzip\r\nContent-Length: 0\r\n\r\n", 415},
        {"POST / HTTP/1.1\r\nContent-Type: application/dime\r\nContent-Length: 0\r\n\r\n", 415},
        {"POST / HTTP/1.1\r\nExpect: something\r\nContent-Length: 0\r\n\r\n", 417},
        {"PUT / HTTP/1.1\r\n\r\n", 501},
        {"GET / HTTP/2.0\r\n\r\n", 505},
        {"GET /a b HTTP/1.1\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nno colon\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nX: " + QByteArray(MaxHttpHeaderBytes, 'x') + "\r\n\r\n", 431},
        {"GET / HTTP/1.1\r\nX: " + QByteArray(MaxHttpHeaderBytes + 10, 'x'), 431},
    };
    for (const auto& c : cases) {
        const HttpFrame f = frameHttpRequest(c.request, kMax);
        EXPECT_EQ(f.state, HttpFrame::State::Bad) << c.request.left(120).constData();
        EXPECT_EQ(f.status, c.status) << c.request.left(120).constData();
    }
}

TEST(XmlScreen, LetsThroughWhatTheClientsSend)
{
    const QByteArray cases[] = {
        envelope("<ns:ServiceGUID/>"),
        envelope("<ns:DeleteHistEmail><strWhere> WHERE Id_User = 1 &amp; &#233;&#x1F600;</strWhere>"
                 "</ns:DeleteHistEmail>"),
        envelope("<ns:X a='1' b = \"&gt;\"><!-- <not/> --><![CDATA[ </y> ]]><?pi x?></ns:X>"),
        "\xEF\xBB\xBF" + envelope("<ns:Y/>"),
        envelope("<ns:Z " + repeated("a%=\"1\" ", 62) + "/>"),  // 64 with the envelope's two
    };
    for (const QByteArray& xml : cases)
        EXPECT_EQ(screenXml(xml.constData(), xml.size()), QString()) << xml.left(300).constData();
}

TEST(XmlScreen, RefusesWhatParsersCutOrChokeOn)
{
    const struct {
        QByteArray xml;
        const char* reason;
    } cases[] = {
        {envelope(QByteArray("<ns:A>x\0y</ns:A>", 15)), "nulo"},
        {envelope("<ns:A>x&#0;</ns:A>"), "nulo"},
        {envelope("<ns:A>x&#x0000;</ns:A>"), "nulo"},
        {envelope("<ns:A b=\"&#00;\"/>"), "nulo"},
        {envelope("<ns:A></ns:B>"), "</ns:B> donde se esperaba </ns:A>"},
        {envelope("<ns:A><ns:B></ns:A></ns:B>"), "donde se esperaba"},
        {envelope("<ns:A " + repeated("a%=\"1\" ", 80000) + "/>"), "más de 64 atributos"},
        {envelope("<ns:A " + repeated("xmlns:p%=\"u\" ", 40000) + "/>"), "espacios de nombres"},
        {envelope(repeated("<ns:A xmlns:p%=\"u\" xmlns:q%=\"u\">", 40) + repeated("</ns:A>", 40)),
         "espacios de nombres"},
        {envelope(repeated("<a>", 1000000)), "anida más de 64"},
        {"<!DOCTYPE x [<!ENTITY e \"e\">]>" + envelope("<ns:A/>"), "declaraciones de tipo"},
        {envelope("<ns:A/>").left(120), "incompleto"},
        {envelope("<ns:A b=\"1/>"), "incompleto"},
        {"", "incompleto"},
        {envelope("<ns:A b=\"<\"/>"), "mal formado"},
        {envelope("<ns:A b=\"1\"c=\"2\"/>"), "mal formado"},
        {envelope("<ns:A>&bogus</ns:A>"), "mal formado"},
        {envelope("<ns:A/>") + "<second/>", "mal formado"},
        {envelope("<ns:A/>") + "text", "mal formado"},
    };
    for (const auto& c : cases) {
        const QString reason = screenXml(c.xml.constData(), c.xml.size());
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.reason))) << c.xml.left(200).constData() << " -> "
                                                                  << reason.toStdString();
    }
}

TEST(XmlScreen, OnlyTheNamedElementsHoldLongValues)
{
    XmlLimits limits;
    limits.maxTextBytes = 16;
    limits.largeTextElements = {"Foto1"};
    const QByteArray longText(17, 'x');
    const struct {
        QByteArray xml;
        bool passes;
    } cases[] = {
        {"<a><b>" + QByteArray(16, 'x') + "</b></a>", true},
        {"<a><b>" + longText + "</b></a>", false},
        {"<a><b>" + QByteArray(9, 'x') + "<!-- -->" + QByteArray(8, 'x') + "</b></a>", false},
        {"<a><b><![CDATA[" + longText + "]]></b></a>", false},
        {"<a><b c=\"" + longText + "\"/></a>", false},
        {"<a><ns:Foto1>" + longText + "</ns:Foto1></a>", true},
        {"<a><Foto1 c=\"" + longText + "\"/></a>", false},
        // blanks between elements are no value
        {"<a><b/>" + QByteArray(64, ' ') + "<b/></a>", true},
    };
    for (const auto& c : cases) {
        const QString reason = screenXml(c.xml.constData(), c.xml.size(), limits);
        EXPECT_EQ(reason.isEmpty(), c.passes) << c.xml.constData() << ": " << qPrintable(reason);
    }
}
