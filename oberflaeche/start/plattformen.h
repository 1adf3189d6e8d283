#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QStringList>

// What the platform plugins that Qt would search offer, read from their
// metadata and, for one platform, by loading it: so a failed start names its
// cause without depending on the words of Qt's log.

enum class Plattformbefund {
    unbekannt,  // no plugin offers the platform
    kaputt,     // a plugin offers it but does not load as a platform plugin
    geladen,    // the plugin loads; the platform itself found nothing to show on
};

// `zusatzpfade`: folders named by -platformpluginpath or
// QT_QPA_PLATFORM_PLUGIN_PATH, searched before Qt's own.
Plattformbefund plattform_pruefen(const QByteArray& name, const QStringList& zusatzpfade);

// Every platform the plugins offer, sorted.
QByteArrayList bekannte_plattformen(const QStringList& zusatzpfade);
