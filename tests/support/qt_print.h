// Readable GoogleTest output for Qt strings and byte arrays (line ends shown as \r and \n).
#pragma once

#include <ostream>

#include <QByteArray>
#include <QString>
#include <QStringList>

inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
    *os << '"';
    for (char c : bytes) {
        if (c == '\r') {
            *os << "\\r";
        } else if (c == '\n') {
            *os << "\\n";
        } else if (c == '\0') {
            *os << "\\0";
        } else {
            *os << c;
        }
    }
    *os << '"';
}

inline void PrintTo(const QString& text, std::ostream* os) { PrintTo(text.toUtf8(), os); }

inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (const QString& s : list) {
        PrintTo(s, os);
        *os << ", ";
    }
    *os << '}';
}
