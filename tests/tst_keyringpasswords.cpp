// Database passwords remembered in the keyring: read before prompting,
// stored only once the server accepted them and the user agreed, forgotten
// when the server refuses them; without a keyring the prompt is the way in.
#include "app/keyringpasswords.h"
#include "support/testmain.h"

#include <QMap>

namespace
{

class FakeStore : public PasswordStore
{
public:
    bool available = true;
    QMap<QString, QString> entries;
    int writes = 0;

    std::optional<QString> read(const QString &key) override
    {
        if (!available || !entries.contains(key))
            return std::nullopt;
        return entries.value(key);
    }
    bool write(const QString &key, const QString &password) override
    {
        ++writes;
        if (available)
            entries.insert(key, password);
        return available;
    }
    void remove(const QString &key) override { entries.remove(key); }
};

SqlSettings server()
{
    SqlSettings settings;
    settings.driver = QStringLiteral("QPSQL");
    settings.host = QStringLiteral("db.example");
    settings.user = QStringLiteral("label");
    settings.database = QStringLiteral("stock");
    settings.table = QStringLiteral("parts");
    return settings;
}

} // namespace

class TestKeyringPasswords : public QObject
{
    Q_OBJECT

    FakeStore store;
    int prompts = 0;
    int questions = 0;
    QString typed = QStringLiteral("s3cret");
    bool remember = true;
    std::unique_ptr<KeyringPasswords> passwords;

    // One connection as SqlSource makes it: the password asked for, then
    // the server's verdict on it. Returns the password sent.
    QString connect(bool serverAccepts)
    {
        SourceAccess access([this](const SqlSettings &) {
            ++prompts;
            return typed;
        });
        access = passwords->wrap(access);
        const QString sent = access.password(server());
        access.outcome(server(), sent, serverAccepts);
        return sent;
    }

private slots:
    void init()
    {
        store = FakeStore();
        prompts = questions = 0;
        typed = QStringLiteral("s3cret");
        remember = true;
        passwords = std::make_unique<KeyringPasswords>(store, [this](const SqlSettings &) {
            ++questions;
            return remember;
        });
    }

    void storedOnlyAfterTheServerAccepted()
    {
        typed = QStringLiteral("wrong");
        QCOMPARE(connect(false), QStringLiteral("wrong"));
        QVERIFY(store.entries.isEmpty());
        QCOMPARE(questions, 0);

        typed = QStringLiteral("s3cret");
        QCOMPARE(connect(true), QStringLiteral("s3cret"));
        QCOMPARE(questions, 1);
        QCOMPARE(store.entries.value(KeyringPasswords::keyFor(server())), QStringLiteral("s3cret"));

        // Next time the keyring answers: no prompt, no question, no write.
        QCOMPARE(connect(true), QStringLiteral("s3cret"));
        QCOMPARE(prompts, 2);
        QCOMPARE(questions, 1);
        QCOMPARE(store.writes, 1);
    }

    void refusedStoredPasswordIsForgotten()
    {
        store.entries.insert(KeyringPasswords::keyFor(server()), QStringLiteral("old"));
        QCOMPARE(connect(false), QStringLiteral("old"));
        QVERIFY(store.entries.isEmpty());
        QCOMPARE(prompts, 0);
        // The changed password is prompted for and may be kept.
        QCOMPARE(connect(true), QStringLiteral("s3cret"));
        QCOMPARE(prompts, 1);
        QCOMPARE(store.entries.value(KeyringPasswords::keyFor(server())), QStringLiteral("s3cret"));
    }

    void declinedIsNotAskedAgain()
    {
        remember = false;
        connect(true);
        connect(true);
        QCOMPARE(questions, 1);
        QCOMPARE(prompts, 2);
        QVERIFY(store.entries.isEmpty());
        QCOMPARE(store.writes, 0);
    }

    // No keyring service: the prompt every time, nothing else changes.
    void withoutKeyringThePromptServes()
    {
        store.available = false;
        QCOMPARE(connect(true), QStringLiteral("s3cret"));
        QCOMPARE(connect(true), QStringLiteral("s3cret"));
        QCOMPARE(prompts, 2);
        QVERIFY(store.entries.isEmpty());
    }

    // The key names the server, never a design's password variable.
    void keyIsTheServersIdentity()
    {
        SqlSettings settings = server();
        const QString key = KeyringPasswords::keyFor(settings);
        settings.passwordVariable = QStringLiteral("AWS_SECRET_ACCESS_KEY");
        settings.table = QStringLiteral("other");
        QCOMPARE(KeyringPasswords::keyFor(settings), key);
        settings.host = QStringLiteral("elsewhere.example");
        QVERIFY(KeyringPasswords::keyFor(settings) != key);
    }
};

MARQUETTA_TEST_MAIN(TestKeyringPasswords)
#include "tst_keyringpasswords.moc"
