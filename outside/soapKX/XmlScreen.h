// A linear pass over an XML message before a parser sees it. The SOAP engine and the
// data packet reader take time that grows with the square of an element's attributes or
// of the namespaces in scope, silently cut a text at a NUL, and the engine does not match
// end tags; this pass refuses such messages in time proportional to their size, so that
// whatever it lets through parses at linear cost.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace soapkx {

struct XmlLimits {
    int maxDepth = 64;
    int maxAttributes = 64;       // on one element, namespace declarations included
    int maxNamespacesInScope = 64;  // declarations on the element and its ancestors
    // The bytes of an attribute value or of an element's text (0: any), as they stand in
    // the message; the elements named here (local names) may hold more text.
    qsizetype maxTextBytes = 0;
    QList<QByteArray> largeTextElements;
};

// Empty when the message passes; else why not, in the user's language. Refused: a NUL
// (raw or as a character reference), an end tag that does not close the open element,
// a document type declaration, an incomplete or otherwise ill-formed document, and
// anything above the limits.
QString screenXml(const char* data, qsizetype size, const XmlLimits& limits = {});

}  // namespace soapkx
