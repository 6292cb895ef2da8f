// The stand-in mail library: KX_EnviaCorreo (see KXmailApi.h) over libcurl's SMTP.
#include "KXmailApi.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#define KXMAIL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::string text(KXText t)
{
    if (!t)
        return {};
    return std::string(reinterpret_cast<const char*>(t + 1), t[0]);
}

bool hasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

bool ascii(const std::string& s)
{
    for (unsigned char c : s)
        if (c > 0x7E)
            return false;
    return true;
}

// A host name (letters, digits and hyphens in labels of 1 to 63), an IPv4 address or an IPv6
// literal in brackets: nothing that the URL could read as a path, a port or a fragment.
bool validHost(const std::string& host)
{
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        in6_addr v6{};
        return inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &v6) == 1;
    }
    if (host.empty() || host.size() > 253)
        return false;
    if (host.find_first_not_of("0123456789.") == std::string::npos) {
        in_addr v4{};
        return inet_pton(AF_INET, host.c_str(), &v4) == 1;
    }
    size_t start = 0;
    while (start <= host.size()) {
        const size_t end = std::min(host.find('.', start), host.size());
        const std::string label = host.substr(start, end - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-' ||
            label.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-") !=
                std::string::npos)
            return false;
        start = end + 1;
    }
    return true;
}

bool printableAscii(const std::string& s)
{
    for (unsigned char c : s)
        if (c < 0x20 || c > 0x7E)
            return false;
    return true;
}

std::string base64(const std::string& in)
{
    // EVP_EncodeBlock writes 4 characters for every 3 bytes begun, padded, and a closing NUL.
    std::string out(4 * ((in.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                        reinterpret_cast<const unsigned char*>(in.data()), int(in.size()));
    out.resize(size_t(written));
    return out;
}

// RFC 2047 encoded words of at most 45 bytes of whole characters each (75 characters a word).
std::string encodeHeaderText(const std::string& value)
{
    if (printableAscii(value))
        return value;
    std::string out;
    size_t at = 0;
    while (at < value.size()) {
        const int32_t room = KXTextCut(value.data() + at, int32_t(value.size() - at), 45);
        const size_t take = room > 0 ? size_t(room) : 1;
        if (!out.empty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + base64(value.substr(at, take)) + "?=";
        at += take;
    }
    return out;
}

std::string dateHeader()
{
    char buffer[64];
    const time_t now = time(nullptr);
    tm t{};
    gmtime_r(&now, &t);
    static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    snprintf(buffer, sizeof buffer, "%s, %02d %s %04d %02d:%02d:%02d +0000", days[t.tm_wday], t.tm_mday,
             months[t.tm_mon], t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
    return buffer;
}

std::string messageId(const std::string& sender)
{
    std::random_device rd;
    char buffer[40];
    snprintf(buffer, sizeof buffer, "%08x%08x.%lx", rd(), rd(), (unsigned long)time(nullptr));
    const size_t at = sender.find('@');
    std::string id = "<";  // appended: GCC 12 -O2 warns falsely (-Wrestrict) on "<" + std::string
    id += buffer;
    id += '@';
    id += at == std::string::npos ? std::string("localhost") : sender.substr(at + 1);
    id += '>';
    return id;
}

std::string bodyText(const KXMailBody* body)
{
    std::string out;
    if (!body || body->count <= 0 || !body->lines)
        return out;
    for (int32_t i = 0; i < body->count; ++i) {
        const KXMailLine& line = body->lines[i];
        if (i > 0)
            out += "\r\n";
        if (!line.text || line.length <= 0)
            continue;
        // bare CR or LF inside a line: one line break each
        const std::string s(line.text, size_t(line.length));
        for (size_t k = 0; k < s.size(); ++k) {
            if (s[k] == '\r') {
                out += "\r\n";
                if (k + 1 < s.size() && s[k + 1] == '\n')
                    ++k;
            } else if (s[k] == '\n') {
                out += "\r\n";
            } else {
                out += s[k];
            }
        }
    }
    return out;
}

struct TlsSettings {
    int verifyDepth = 0;
};

CURLcode sslContext(CURL*, void* ctx, void* user)
{
    const auto* settings = static_cast<const TlsSettings*>(user);
    if (settings->verifyDepth > 0)
        SSL_CTX_set_verify_depth(static_cast<SSL_CTX*>(ctx), settings->verifyDepth);
    return CURLE_OK;
}

struct Failure {
    std::string reason;
};

// The whole call, the connection's end included, within its bound: libcurl's own timeout does
// not cover the wait for the answer to QUIT, so the progress callback ends that wait too.
constexpr long ConnectSeconds = 20;
constexpr long SendSeconds = 60;

struct Deadline {
    std::chrono::steady_clock::time_point at;
    bool passed = false;
};

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto* deadline = static_cast<Deadline*>(user);
    if (std::chrono::steady_clock::now() < deadline->at)
        return 0;
    deadline->passed = true;
    return 1;
}

class Mail {
public:
    ~Mail()
    {
        if (headers_)
            curl_slist_free_all(headers_);
        if (recipients_)
            curl_slist_free_all(recipients_);
        if (mime_)
            curl_mime_free(mime_);
        if (curl_)
            curl_easy_cleanup(curl_);
    }

    CURL* curl_ = nullptr;
    curl_slist* headers_ = nullptr;
    curl_slist* recipients_ = nullptr;
    curl_mime* mime_ = nullptr;
};

void check(CURLcode code, const char* what)
{
    if (code != CURLE_OK)
        throw Failure{std::string(what) + ": " + curl_easy_strerror(code)};
}

void requireAddress(const std::string& address, const char* what, bool required)
{
    if (address.empty() && required)
        throw Failure{std::string("No ") + what + " address."};
    if (hasLineBreak(address) || address.find_first_of("<>,") != std::string::npos)
        throw Failure{std::string("The ") + what + " address is not valid."};
}

void send(const std::string& host, int32_t port, const std::string& user, const std::string& password,
          int32_t tlsType, int32_t authType, const std::string& sender, const std::string& recipient,
          const std::string& cc, const std::string& bcc, const std::string& subject, const KXMailBody* body,
          int32_t textEncoding, int32_t sslMethod, int32_t verifyDepth, const std::string& certFile,
          const std::string& keyFile, const std::string& rootFile, int32_t verifyMode2, int32_t verifyMode3,
          int32_t receipt)
{
    if (textEncoding != KX_ENCODING_UTF8)
        throw Failure{"Text encoding " + std::to_string(textEncoding) + " is not supported."};
    if (!validHost(host))
        throw Failure{"The mail server name is not valid."};
    if (port <= 0 || port > 65535)
        throw Failure{"The mail server port is not valid."};
    requireAddress(sender, "sender", true);
    requireAddress(recipient, "recipient", true);
    requireAddress(cc, "Cc", false);
    requireAddress(bcc, "Bcc", false);
    if (hasLineBreak(subject))
        throw Failure{"The subject holds a line break."};

    const bool login = authType != KX_AUTH_NONE;
    const char* loginOptions = nullptr;
    switch (authType) {
    case KX_AUTH_NONE: break;
    case KX_AUTH_DEFAULT: loginOptions = "AUTH=*"; break;
    case KX_AUTH_PLAIN: loginOptions = "AUTH=PLAIN"; break;
    case KX_AUTH_LOGIN: loginOptions = "AUTH=LOGIN"; break;
    default: throw Failure{"Login type " + std::to_string(authType) + " is not supported."};
    }
    const char* scheme = "smtp";
    long useSsl = CURLUSESSL_NONE;
    switch (tlsType) {
    case KX_TLS_NONE: break;
    case KX_TLS_IMPLICIT: scheme = "smtps"; break;
    case KX_TLS_REQUIRE: useSsl = CURLUSESSL_ALL; break;
    case KX_TLS_EXPLICIT: useSsl = login ? CURLUSESSL_ALL : CURLUSESSL_TRY; break;
    default: throw Failure{"TLS type " + std::to_string(tlsType) + " is not supported."};
    }
    long sslVersion = CURL_SSLVERSION_DEFAULT;
    switch (sslMethod) {
    case KX_SSL_DEFAULT: break;
    case KX_SSL_TLSv1_0: sslVersion = CURL_SSLVERSION_TLSv1_0; break;
    case KX_SSL_TLSv1_1: sslVersion = CURL_SSLVERSION_TLSv1_1; break;
    case KX_SSL_TLSv1_2: sslVersion = CURL_SSLVERSION_TLSv1_2; break;
    case KX_SSL_TLSv1_3: sslVersion = CURL_SSLVERSION_TLSv1_3; break;
    default: throw Failure{"SSL method " + std::to_string(sslMethod) + " is not supported."};
    }

    // the callback runs about once a second: asked a second early, it ends the call within the bound
    Deadline deadline{std::chrono::steady_clock::now() + std::chrono::seconds(SendSeconds - 1)};
    Mail m;
    m.curl_ = curl_easy_init();
    if (!m.curl_)
        throw Failure{"The mail transfer could not be created."};
    CURL* c = m.curl_;
    char curlError[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, curlError);
    const std::string url = std::string(scheme) + "://" + host + ":" + std::to_string(port);
    check(curl_easy_setopt(c, CURLOPT_URL, url.c_str()), "URL");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, SendSeconds);
    // the connection ends inside the transfer, where the deadline still holds
    curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &deadline);
    curl_easy_setopt(c, CURLOPT_USE_SSL, useSsl);
    curl_easy_setopt(c, CURLOPT_SSLVERSION, sslVersion);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (verifyMode2)
        check(curl_easy_setopt(c, CURLOPT_SSL_VERIFYSTATUS, 1L), "OCSP status check");
    if (verifyMode3)
        curl_easy_setopt(c, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    TlsSettings tls{verifyDepth};
    if (verifyDepth > 0) {
        check(curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, sslContext), "verify depth");
        curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, &tls);
    }
    if (!rootFile.empty())
        curl_easy_setopt(c, CURLOPT_CAINFO, rootFile.c_str());
    if (!certFile.empty()) {
        curl_easy_setopt(c, CURLOPT_SSLCERT, certFile.c_str());
        curl_easy_setopt(c, CURLOPT_SSLCERTTYPE, "PEM");
    }
    if (!keyFile.empty()) {
        curl_easy_setopt(c, CURLOPT_SSLKEY, keyFile.c_str());
        curl_easy_setopt(c, CURLOPT_SSLKEYTYPE, "PEM");
    }
    if (login) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.c_str());
        curl_easy_setopt(c, CURLOPT_LOGIN_OPTIONS, loginOptions);
    }

    const std::string from = "<" + sender + ">";
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
    for (const std::string* a : {&recipient, &cc, &bcc})
        if (!a->empty())
            m.recipients_ = curl_slist_append(m.recipients_, ("<" + *a + ">").c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, m.recipients_);

    std::vector<std::string> headers = {"Date: " + dateHeader(), "From: " + sender, "To: " + recipient};
    if (!cc.empty())
        headers.push_back("Cc: " + cc);
    headers.push_back("Subject: " + encodeHeaderText(subject));
    headers.push_back("Message-ID: " + messageId(sender));
    if (receipt)
        headers.push_back("Disposition-Notification-To: " + sender);
    for (const std::string& h : headers)
        m.headers_ = curl_slist_append(m.headers_, h.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, m.headers_);

    m.mime_ = curl_mime_init(c);
    curl_mimepart* part = curl_mime_addpart(m.mime_);
    const std::string content = bodyText(body);
    curl_mime_data(part, content.data(), content.size());
    curl_mime_type(part, "text/plain; charset=UTF-8");
    check(curl_mime_encoder(part, "quoted-printable"), "body encoding");
    curl_easy_setopt(c, CURLOPT_MIMEPOST, m.mime_);

    const CURLcode result = curl_easy_perform(c);
    if (result != CURLE_OK) {
        std::string reason = deadline.passed ? "The send took longer than " + std::to_string(SendSeconds) + " s"
                             : curlError[0]   ? curlError
                                              : curl_easy_strerror(result);
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r'))
            reason.pop_back();
        reason += " (" + std::to_string(int(result)) + ")";
        long code = 0;
        if (curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK && code >= 400)
            reason += "; the server answered " + std::to_string(code);
        if (!ascii(sender) || !ascii(recipient) || !ascii(cc) || !ascii(bcc))
            reason += "; an address outside ASCII needs a server that offers SMTPUTF8";
        throw Failure{reason};
    }
}

}  // namespace

KXMAIL_EXPORT int32_t KX_EnviaCorreo(KXText host, int32_t port, KXText user, KXText password, int32_t tlsType,
                                     int32_t authType, KXText sender, KXText recipient, KXText cc, KXText bcc,
                                     KXText subject, const KXMailBody* body, int32_t textEncoding,
                                     int32_t sslMethod, int32_t verifyDepth, KXText certFile, KXText keyFile,
                                     KXText rootFile, int32_t /*verifyMode1: always on*/, int32_t verifyMode2,
                                     int32_t verifyMode3, int32_t receipt, unsigned char* errorText,
                                     int32_t capacity)
{
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    std::string reason;
    try {
        if (!ready)
            throw Failure{"libcurl could not be initialised."};
        send(text(host), port, text(user), text(password), tlsType, authType, text(sender), text(recipient),
             text(cc), text(bcc), text(subject), body, textEncoding, sslMethod, verifyDepth, text(certFile),
             text(keyFile), text(rootFile), verifyMode2, verifyMode3, receipt);
    } catch (const Failure& f) {
        reason = f.reason.empty() ? "The message was not sent." : f.reason;
    } catch (...) {
        reason = "The message was not sent.";
    }
    if (errorText && capacity >= 0)
        KXTextWrite(errorText, capacity, reason.data(), int32_t(reason.size()));
    return reason.empty() ? 1 : 0;
}
