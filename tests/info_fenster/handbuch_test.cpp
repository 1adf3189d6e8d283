// The manual pages call the windows that Esc closes by the titles they carry.
#include "info_fenster/zeitfuchs_info_form.h"
#include "info_fenster/zeitfuchs_produkte_form.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <string>

namespace {

// The page's words as the reader sees them: troff's line breaks are blanks,
// and its quote escapes are the quotes around a name.
QString gelesen(const char* datei)
{
    QFile seite(QStringLiteral(ZEITFUCHS_HANDBUCH "/") + QLatin1StringView(datei));
    if (!seite.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(seite.readAll());
    text.replace(QRegularExpression(QStringLiteral(R"(\\\((lq|rq|Bq))")), QStringLiteral("\""));
    return text.simplified();
}

class HandbuchTest : public ::testing::TestWithParam<const char*> {};

TEST_P(HandbuchTest, NamesTheDialogsByTheirTitles)
{
    const QString seite = gelesen(GetParam());
    ASSERT_FALSE(seite.isEmpty()) << GetParam();
    const Zeitfuchs_Info_Form info(nullptr);
    const Zeitfuchs_Produkte_Form produkte(nullptr);
    for (const QString& titel : {info.windowTitle(), produkte.windowTitle()})
        EXPECT_TRUE(seite.contains(QLatin1Char('"') + titel + QLatin1Char('"'))) << titel.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Seiten, HandbuchTest, ::testing::Values("zeitfuchs.1", "zeitfuchs.de.1"),
                         [](const auto& seite) {
                             std::string name = seite.param;
                             std::ranges::replace(name, '.', '_');
                             return name;
                         });

}  // namespace
