#pragma once

#include <QString>
#include <string>
#include <string_view>

// The program's texts are UTF-8 std::strings; Qt wants QStrings.
inline QString qt_text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string std_text(const QString& text)
{
    return text.toStdString();
}
