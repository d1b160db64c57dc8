#pragma once

#include "data/sqlsource.h"

#include <QSet>
#include <QString>

#include <functional>
#include <optional>

// Where remembered database passwords live: the user's keyring. Behind an
// interface, so that what is asked and stored when can be tested without a
// keyring service.
class PasswordStore
{
public:
    virtual ~PasswordStore() = default;
    // The password stored under `key`; none when there is none or no
    // keyring answers.
    virtual std::optional<QString> read(const QString &key) = 0;
    virtual bool write(const QString &key, const QString &password) = 0;
    virtual void remove(const QString &key) = 0;
};

// The desktop keyring (the Secret Service through QtKeychain). Each call
// waits for the keyring at most a few seconds; without a keyring service
// nothing is found and nothing stored, and the prompt stays the way in.
class KeyringStore : public PasswordStore
{
public:
    std::optional<QString> read(const QString &key) override;
    bool write(const QString &key, const QString &password) override;
    void remove(const QString &key) override;
};

// Database passwords for the window: taken from the keyring where one was
// stored, else from the prompt; a prompted password is offered for the
// keyring only after the server accepted it, and a stored one the server
// refuses is forgotten, so the next connection prompts again.
class KeyringPasswords
{
public:
    // Asked after a successful connection whether to store the password.
    using RememberQuestion = std::function<bool(const SqlSettings &)>;

    KeyringPasswords(PasswordStore &store, RememberQuestion askToRemember);

    // `access` with its password prompt and its outcome taken through the
    // keyring.
    SourceAccess wrap(SourceAccess access);

    // The keyring entry of a server: its identity (driver, user, host,
    // port, database), never anything of a design.
    static QString keyFor(const SqlSettings &settings);

private:
    PasswordStore &m_store;
    RememberQuestion m_askToRemember;
    // Keys whose password came from the keyring in this connection.
    QSet<QString> m_fromKeyring;
    // Keys the user declined to store, not asked again in this run.
    QSet<QString> m_declined;
};
