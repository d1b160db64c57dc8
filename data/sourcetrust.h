#pragma once

#include "data/sqlsource.h"

#include <QStringList>

// Which database servers designs may connect to. The server a design
// names, and whom it logs in as, are the user's to allow: the window asks
// once per design file and server and remembers the answer; the command
// line connects to servers on the user's trusted list, or those it is told
// to trust for one run.
namespace SourceTrust
{

// The settings key of the trusted list: one identity() a line.
extern const char *const trustedListKey; // "data/trustedSources"

// A server source in one line: driver, user, host, port and database, e.g.
// "qpsql://label@db.example:5432/stock", driver and host in lower case (no
// port when it is the driver's default).
QString identity(const SqlSettings &settings);

QStringList trustedSources();
void setTrustedSources(const QStringList &identities);
bool isTrusted(const SqlSettings &settings);

enum class Answer { NotAsked, Allowed, Refused };
// The answer given for the server of `settings` in the design at
// `designPath` (any spelling of the same file is the same design).
Answer remembered(const QString &designPath, const SqlSettings &settings);
void remember(const QString &designPath, const SqlSettings &settings, bool allowed);

// The consent of the command line: the trusted list, or every server when
// `trustAll` (--trust-source).
SourceConsent commandLineConsent(bool trustAll);

// The notice for an older design's password variable, which is not used;
// empty when the design names none.
QString ignoredPasswordNotice(const SqlSettings &settings);

} // namespace SourceTrust
