#include "data/sourcetrust.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace SourceTrust
{

const char *const trustedListKey = "data/trustedSources";

namespace
{

QString consentKey(const QString &designPath, const SqlSettings &settings)
{
    QFileInfo design(designPath);
    const QString file = design.exists() ? design.canonicalFilePath() : design.absoluteFilePath();
    // Hashed: paths and identities hold characters settings keys do not take.
    const QByteArray digest =
        QCryptographicHash::hash((file + QLatin1Char('\n') + identity(settings)).toUtf8(),
                                 QCryptographicHash::Sha256)
            .toHex();
    return QStringLiteral("data/consent/") + QString::fromLatin1(digest);
}

} // namespace

QString identity(const SqlSettings &settings)
{
    QUrl url;
    url.setScheme(settings.driver);
    url.setUserName(settings.user);
    url.setHost(settings.host.isEmpty() ? QStringLiteral("localhost") : settings.host);
    url.setPort(settings.port > 0 ? settings.port : -1);
    url.setPath(QLatin1Char('/') + settings.database);
    return url.toString(QUrl::FullyEncoded);
}

QStringList trustedSources()
{
    return QSettings().value(QLatin1String(trustedListKey)).toStringList();
}

void setTrustedSources(const QStringList &identities)
{
    QSettings().setValue(QLatin1String(trustedListKey), identities);
}

bool isTrusted(const SqlSettings &settings)
{
    return trustedSources().contains(identity(settings));
}

Answer remembered(const QString &designPath, const SqlSettings &settings)
{
    const QVariant answer = QSettings().value(consentKey(designPath, settings));
    if (!answer.isValid())
        return Answer::NotAsked;
    return answer.toBool() ? Answer::Allowed : Answer::Refused;
}

void remember(const QString &designPath, const SqlSettings &settings, bool allowed)
{
    QSettings().setValue(consentKey(designPath, settings), allowed);
}

SourceConsent commandLineConsent(bool trustAll)
{
    return [trustAll](const SqlSettings &settings, QString *refusal) {
        if (trustAll || isTrusted(settings))
            return true;
        *refusal = QStringLiteral("the database %1 is not on the trusted list; give "
                                  "--trust-source to connect to it")
                       .arg(identity(settings));
        return false;
    };
}

QString ignoredPasswordNotice(const SqlSettings &settings)
{
    if (settings.passwordVariable.isEmpty())
        return QString();
    return QStringLiteral("the design's password variable '%1' is ignored; give the password "
                          "with --db-password-env NAME")
        .arg(settings.passwordVariable);
}

} // namespace SourceTrust
