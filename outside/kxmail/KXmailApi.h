/* The mail library's call, shared by KXmail.dll and its callers (Zudedavo's SendMail).

   KX_EnviaCorreo sends one text message through SMTP and answers non-zero when the server
   accepted it. Its 24 arguments, in this order:

    1 host          KXText   mail server (name or address)
    2 port          int32    its port
    3 user          KXText   login name
    4 password      KXText   login password (never written into the error text)
    5 tlsType       int32    KX_TLS_*: how the connection is protected
    6 authType      int32    KX_AUTH_*: whether and how to log in
    7 sender        KXText   envelope and From address
    8 recipient     KXText   envelope and To address
    9 cc            KXText   a Cc address; empty: none
   10 bcc           KXText   a Bcc address (envelope only); empty: none
   11 subject       KXText   subject line
   12 body          const KXMailBody*   the lines of the text body
   13 textEncoding  int32    encoding of every KXText and body line: KX_ENCODING_UTF8 (2) is the
                             only one; any other value is refused
   14 sslMethod     int32    KX_SSL_*: lowest TLS version accepted
   15 verifyDepth   int32    longest certificate chain accepted above the server's certificate;
                             0 or less: the TLS library's default
   16 certFile      KXText   client certificate (PEM) shown to the server; empty: none
   17 keyFile       KXText   its private key (PEM); empty: the key is in certFile
   18 rootFile      KXText   CA certificates (PEM) that the server's chain must reach; empty:
                             the system's store
   19 verifyMode1   int32    0/1: verify the server's certificate chain and name. The check is
                             made in every case: a 0 does not switch it off
   20 verifyMode2   int32    0/1: the server must also staple a valid OCSP status answer
   21 verifyMode3   int32    0/1: no TLS session of an earlier connection is reused
   22 receipt       int32    0/1: ask for a read receipt (Disposition-Notification-To: sender)
   23 errorText     unsigned char*  receives a KXText with the reason when the call answers 0
                             (empty on success); the buffer holds capacity + 1 bytes
   24 capacity      int32    most characters the error text may hold (at most 255)

   Texts (KXText) are length-prefixed byte strings: one length byte n (0 to 255), then n bytes
   of UTF-8, not terminated. A writer cuts a longer text at the last whole character that fits
   in 255 bytes (KXTextCut), so that no character is split. A null pointer reads as empty.

   The body: `count` lines, each `length` bytes of UTF-8 (any length, no line break inside;
   a CR or LF inside a line is taken as a line break). The library joins them with CR LF.

   tlsType, mapped onto libcurl:
     KX_TLS_NONE (0)      smtp://, no TLS (CURLUSESSL_NONE)
     KX_TLS_IMPLICIT (1)  smtps://: TLS from the first byte
     KX_TLS_REQUIRE (2)   smtp:// + STARTTLS, refused when the server does not offer it (CURLUSESSL_ALL)
     KX_TLS_EXPLICIT (3)  smtp:// + STARTTLS when the server offers it (CURLUSESSL_TRY); a server
                          that offers it is verified as above
   authType:
     KX_AUTH_NONE (0)     no login (user and password are not sent)
     KX_AUTH_DEFAULT (1)  login with the best mechanism the server offers (CURLOPT_LOGIN_OPTIONS "AUTH=*")
     KX_AUTH_PLAIN (2)    AUTH=PLAIN
     KX_AUTH_LOGIN (3)    AUTH=LOGIN
     With a login, KX_TLS_EXPLICIT acts as KX_TLS_REQUIRE: a password travels without TLS only
     when the caller chose KX_TLS_NONE.
   sslMethod (CURLOPT_SSLVERSION): KX_SSL_DEFAULT (0) the library's default, KX_SSL_TLSv1_0 (1),
     KX_SSL_TLSv1_1 (2), KX_SSL_TLSv1_2 (3), KX_SSL_TLSv1_3 (4); other values are refused.
   verifyDepth: SSL_CTX_set_verify_depth through CURLOPT_SSL_CTX_FUNCTION.
   certFile/keyFile: CURLOPT_SSLCERT/CURLOPT_SSLKEY (PEM). rootFile: CURLOPT_CAINFO.
   verifyMode1: CURLOPT_SSL_VERIFYPEER 1 and CURLOPT_SSL_VERIFYHOST 2 always;
   verifyMode2: CURLOPT_SSL_VERIFYSTATUS; verifyMode3: CURLOPT_SSL_SESSIONID_CACHE 0.

   The message: headers Date, From, To, Cc (when given), Subject, Message-ID, MIME-Version, one
   text/plain; charset=UTF-8 part in quoted-printable. A subject with other than printable ASCII
   is written as RFC 2047 encoded words (=?UTF-8?B?...?=, whole characters per word). An address
   or subject holding CR or LF is refused. Connecting waits at most 20 s, the whole send 60 s. */
#ifndef KXMAIL_API_H
#define KXMAIL_API_H

#include <stdint.h>
#include <string.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef const unsigned char* KXText;

typedef struct KXMailLine {
    const char* text;  /* UTF-8, not terminated */
    int32_t length;
} KXMailLine;

typedef struct KXMailBody {
    int32_t count;
    const KXMailLine* lines;
} KXMailBody;

enum { KX_TLS_NONE = 0, KX_TLS_IMPLICIT = 1, KX_TLS_REQUIRE = 2, KX_TLS_EXPLICIT = 3 };
enum { KX_AUTH_NONE = 0, KX_AUTH_DEFAULT = 1, KX_AUTH_PLAIN = 2, KX_AUTH_LOGIN = 3 };
enum { KX_SSL_DEFAULT = 0, KX_SSL_TLSv1_0 = 1, KX_SSL_TLSv1_1 = 2, KX_SSL_TLSv1_2 = 3, KX_SSL_TLSv1_3 = 4 };
enum { KX_ENCODING_UTF8 = 2 };
enum { KX_TEXT_MAX = 255 };

#define KX_ENVIA_CORREO_NAME "KX_EnviaCorreo"

typedef int32_t (*KX_EnviaCorreo_t)(KXText host, int32_t port, KXText user, KXText password, int32_t tlsType,
                                    int32_t authType, KXText sender, KXText recipient, KXText cc, KXText bcc,
                                    KXText subject, const KXMailBody* body, int32_t textEncoding,
                                    int32_t sslMethod, int32_t verifyDepth, KXText certFile, KXText keyFile,
                                    KXText rootFile, int32_t verifyMode1, int32_t verifyMode2,
                                    int32_t verifyMode3, int32_t receipt, unsigned char* errorText,
                                    int32_t capacity);

/* How many of the first `length` bytes of UTF-8 `text` fit in `room` bytes without splitting a
   character: the bytes up to the last character boundary at or before `room`. */
static inline int32_t KXTextCut(const char* text, int32_t length, int32_t room)
{
    if (length <= room)
        return length < 0 ? 0 : length;
    int32_t n = room < 0 ? 0 : room;
    while (n > 0 && (((unsigned char)text[n]) & 0xC0) == 0x80)
        --n;
    return n;
}

/* Writes `length` bytes of UTF-8 `text` as a KXText into `out` (room for capacity + 1 bytes,
   capacity at most 255), cut by KXTextCut. Answers the bytes kept. */
static inline int32_t KXTextWrite(unsigned char* out, int32_t capacity, const char* text, int32_t length)
{
    if (capacity > KX_TEXT_MAX)
        capacity = KX_TEXT_MAX;
    const int32_t n = KXTextCut(text, length, capacity);
    out[0] = (unsigned char)n;
    if (n > 0)
        memcpy(out + 1, text, (size_t)n);
    return n;
}

#ifdef __cplusplus
}
#endif

#endif
