/*
 * Finds platform plugins in the extra folders and in the "platforms" folder under each of Qt's
 * library paths, and reads from their metadata which platform names they offer. Both public
 * functions scan the folders afresh through plattform_plugins. Listing the names loads no plugin;
 * plattform_pruefen loads those that offer the name, one after the other, until one proves to be a
 * platform plugin.
 */
#include "oberflaeche/start/plattformen.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <algorithm>

namespace {

struct Plugin {
    QString pfad;
    QByteArrayList schluessel;
};

QList<Plugin> plattform_plugins(const QStringList& zusatzpfade)
{
    // The extra folders come first and are used as they are; only Qt's own paths get the subfolder
    // appended.
    QStringList ordner = zusatzpfade;
    for (const QString& pfad : QCoreApplication::libraryPaths())
        ordner += pfad + QStringLiteral("/platforms");

    QList<Plugin> plugins;
    for (const QString& o : ordner) {
        const QDir verzeichnis(o);
        for (const QString& datei : verzeichnis.entryList(QDir::Files)) {
            const QString pfad = verzeichnis.filePath(datei);
            // metaData reads the file without running the plugin's code. A file that is no Qt
            // plugin gives an empty object and fails the IID test below.
            const QJsonObject daten = QPluginLoader(pfad).metaData();
            // Compared by its beginning only, because a version number follows the interface name
            // in the IID.
            if (!daten.value(QLatin1StringView("IID")).toString().startsWith(
                    QLatin1StringView("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface")))
                continue;
            Plugin plugin{pfad, {}};
            const QJsonArray schluessel =
                daten.value(QLatin1StringView("MetaData")).toObject().value(QLatin1StringView("Keys")).toArray();
            for (const auto& s : schluessel)
                plugin.schluessel += s.toString().toUtf8();
            plugins += plugin;
        }
    }
    return plugins;
}

// Qt matches platform names without regard to case.
bool bietet(const Plugin& plugin, const QByteArray& name)
{
    return std::ranges::any_of(plugin.schluessel,
                               [&](const QByteArray& s) { return s.compare(name, Qt::CaseInsensitive) == 0; });
}

}  // namespace

Plattformbefund plattform_pruefen(const QByteArray& name, const QStringList& zusatzpfade)
{
    // Becomes kaputt once a plugin offers the name but fails, and the search goes on: a good
    // plugin in a later folder still gives geladen.
    Plattformbefund befund = Plattformbefund::unbekannt;
    for (const Plugin& plugin : plattform_plugins(zusatzpfade)) {
        if (!bietet(plugin, name))
            continue;
        QPluginLoader lader(plugin.pfad);
        // Null when the library cannot be loaded, for instance because a library it needs is
        // absent.
        const QObject* instanz = lader.instance();
        if (instanz != nullptr && instanz->inherits("QPlatformIntegrationPlugin"))
            return Plattformbefund::geladen;
        befund = Plattformbefund::kaputt;
    }
    return befund;
}

QByteArrayList bekannte_plattformen(const QStringList& zusatzpfade)
{
    QByteArrayList namen;
    for (const Plugin& plugin : plattform_plugins(zusatzpfade))
        namen += plugin.schluessel;
    // std::unique drops only neighbouring duplicates, so the names must be sorted first; two
    // plugins may offer the same one.
    std::ranges::sort(namen);
    namen.erase(std::unique(namen.begin(), namen.end()), namen.end());
    return namen;
}
