#include "app/keyringpasswords.h"

#include "data/sourcetrust.h"

#include <QEventLoop>
#include <QTimer>
#include <qt5keychain/keychain.h>

namespace
{

const QString service = QStringLiteral("Marquetta database passwords");
constexpr int keyringWaitMs = 3000;

// Runs a keychain job to its end, or gives up after a few seconds (a
// keyring that does not answer must not freeze the window).
bool runJob(QKeychain::Job &job)
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(keyringWaitMs, &loop, &QEventLoop::quit);
    job.setAutoDelete(false);
    job.start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished && job.error() == QKeychain::NoError;
}

} // namespace

std::optional<QString> KeyringStore::read(const QString &key)
{
    QKeychain::ReadPasswordJob job(service);
    job.setInsecureFallback(false);
    job.setKey(key);
    if (!runJob(job))
        return std::nullopt;
    return job.textData();
}

bool KeyringStore::write(const QString &key, const QString &password)
{
    QKeychain::WritePasswordJob job(service);
    job.setInsecureFallback(false);
    job.setKey(key);
    job.setTextData(password);
    return runJob(job);
}

void KeyringStore::remove(const QString &key)
{
    QKeychain::DeletePasswordJob job(service);
    job.setInsecureFallback(false);
    job.setKey(key);
    runJob(job);
}

KeyringPasswords::KeyringPasswords(PasswordStore &store, RememberQuestion askToRemember)
    : m_store(store), m_askToRemember(std::move(askToRemember))
{
}

QString KeyringPasswords::keyFor(const SqlSettings &settings)
{
    return SourceTrust::identity(settings);
}

SourceAccess KeyringPasswords::wrap(SourceAccess access)
{
    const PasswordPrompt prompt = access.password;
    access.password = [this, prompt](const SqlSettings &settings) {
        const QString key = keyFor(settings);
        if (const std::optional<QString> stored = m_store.read(key)) {
            m_fromKeyring.insert(key);
            return *stored;
        }
        m_fromKeyring.remove(key);
        return prompt ? prompt(settings) : QString();
    };
    const PasswordOutcome earlier = access.outcome;
    access.outcome = [this, earlier](const SqlSettings &settings, const QString &password,
                                     bool accepted) {
        const QString key = keyFor(settings);
        const bool fromKeyring = m_fromKeyring.contains(key);
        m_fromKeyring.remove(key);
        if (!accepted && fromKeyring) {
            m_store.remove(key); // changed on the server: prompt next time
        } else if (accepted && !fromKeyring && !password.isEmpty() && !m_declined.contains(key)) {
            if (!m_askToRemember || !m_askToRemember(settings))
                m_declined.insert(key);
            else
                m_store.write(key, password);
        }
        if (earlier)
            earlier(settings, password, accepted);
    };
    return access;
}
