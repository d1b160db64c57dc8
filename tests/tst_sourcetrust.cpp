/*
 * Checks that a design file's database source is reached only with consent and that a password
 * named by the design never leaves the program. FakePostgres runs a thread on loopback and records
 * every byte a client sends. designNeverSendsASecret points a design at that server, runs the
 * command line and then inspects what arrived. The other two tests check which settings make up a
 * source's identity, and how often the consent window asks, through a replaced message box. init
 * clears QSettings so a trusted list stored by one row cannot make later rows connect, and cleanup
 * drops the dialog hook.
 */
#include "support/commandrun.h"
#include "support/testmain.h"

#include "app/sourceconsent.h"
#include "data/sourcetrust.h"
#include "ui/modaldialogs.h"

#include <QSettings>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace
{

// Poses as a PostgreSQL server on the loopback interface and keeps every
// byte a client sends: it declines encryption, then asks for the password
// in clear text, the way a hostile server would.
class FakePostgres
{
public:
    // Binds with port zero so the system picks a free loopback port, then reads it back with
    // getsockname; any failure aborts the run. The thread starts last, after port is written, so
    // the server never runs before the port is known.
    FakePostgres()
    {
        m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
            listen(m_listener, 4) != 0 ||
            getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            qFatal("the fake server cannot listen");
        port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serveUntilStopped(); });
    }
    // The serve loops poll in 50 ms steps and check m_stop between steps, so the join returns soon
    // after the flag is set. The listener is closed only after the join, so the thread never polls
    // a closed descriptor.
    ~FakePostgres()
    {
        m_stop = true;
        m_thread.join();
        close(m_listener);
    }

    // Set once in the constructor before the thread exists, so tests read it without the mutex.
    quint16 port = 0;
    // Read after the run that connected is over.
    QByteArray received()
    {
        // The lock pairs with the append in serve; the caller gets its own QByteArray, unaffected
        // by later appends.
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received;
    }
    // Atomic, so the test thread reads it without a lock.
    int connections() const { return m_connections; }

private:
    // Reads a big-endian unsigned 32-bit number at offset at; the caller must have at least at + 4
    // bytes. Bytes 00 00 00 08 give 8.
    static quint32 word(const QByteArray &bytes, int at)
    {
        return quint32(quint8(bytes[at])) << 24 | quint32(quint8(bytes[at + 1])) << 16 |
               quint32(quint8(bytes[at + 2])) << 8 | quint32(quint8(bytes[at + 3]));
    }

    // True only when poll reports the descriptor ready within the timeout; a timeout or an error
    // both give false.
    static bool readable(int fd, int milliseconds)
    {
        pollfd entry{fd, POLLIN, 0};
        return poll(&entry, 1, milliseconds) == 1;
    }

    // Serves one client at a time. Polling the listener with a timeout instead of blocking in
    // accept lets the loop see m_stop.
    void serveUntilStopped()
    {
        while (!m_stop) {
            if (!readable(m_listener, 50))
                continue;
            const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            // Counted before serving, so a client that connects and sends nothing still counts.
            ++m_connections;
            serve(client);
            close(client);
        }
    }

    // Every byte received goes into m_received for the test, and a copy goes into pending, which
    // is parsed into length-prefixed messages. The function returns when the peer closes or recv
    // fails.
    void serve(int client)
    {
        QByteArray pending;
        bool askedForPassword = false;
        // waits counts every round, reads as well as timeouts, so a client is dropped after at
        // most 60 rounds even if it keeps sending.
        for (int waits = 0; waits < 60 && !m_stop; ++waits) {
            if (!readable(client, 50))
                continue;
            char buffer[4096];
            const ssize_t count = recv(client, buffer, sizeof buffer, 0);
            if (count <= 0)
                return;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_received.append(buffer, int(count));
            }
            pending.append(buffer, int(count));
            // SSL and GSS encryption requests are eight bytes; declined.
            while (!askedForPassword && pending.size() >= 8) {
                // The first word is taken as the length of the whole message, its own four bytes
                // included. The loop waits for more data until that many bytes have arrived.
                const quint32 length = word(pending, 0);
                if (quint32(pending.size()) < length)
                    break;
                const quint32 code = word(pending, 4);
                pending.remove(0, int(length));
                // Refusing encryption with a single "N" makes the client go on in plain bytes,
                // which the test can search. Any other message gets the clear-text password
                // request. After that, parsing stops and later bytes, such as a password, are only
                // recorded.
                if (code == 80877103u || code == 80877104u) {
                    send(client, "N", 1, MSG_NOSIGNAL);
                } else {
                    // AuthenticationCleartextPassword
                    send(client, "R\0\0\0\x08\0\0\0\x03", 9, MSG_NOSIGNAL);
                    askedForPassword = true;
                }
            }
        }
    }

    int m_listener = -1;
    std::thread m_thread;
    // Written by the test thread and read by the server thread, hence atomic; m_mutex guards only
    // m_received.
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    std::mutex m_mutex;
    QByteArray m_received;
};

// The design names this variable through password_env. The test sets it to secret and checks that
// the value reaches neither the server nor the error output.
const char secretVariable[] = "MARQUETTA_TEST_CLOUD_SECRET";
const char secret[] = "wJalrXUtnFEMI-K7MDENG-bPxRfiCY";

QByteArray designFor(quint16 port)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE Marquetta2022>\n"
                      "<canvas width=\"300\" height=\"200\">\n"
                      "    <text rx=\"0.1\" ry=\"0.333333\" value=\"${sku}\" brush=\"ff000000\" "
                      "font=\"Sans,10,0,0,0,0\" rotate=\"0\" x=\"40\" y=\"40\" z=\"0\" "
                      "width=\"100\" height=\"30\"/>\n"
                      "    <merge>\n"
                      "        <sql driver=\"QPSQL\" database=\"stock\" host=\"127.0.0.1\" "
                      "port=\"") +
           QByteArray::number(port) + QByteArray("\" user=\"label\" password_env=\"") +
           secretVariable +
           QByteArray("\" table=\"parts\" query=\"\"/>\n"
                      "    </merge>\n"
                      "</canvas>\n");
}

// The baseline source, with a fixed port and no password variable.
SqlSettings serverSettings(const QString &host = QStringLiteral("db.example"))
{
    SqlSettings settings;
    settings.driver = QStringLiteral("QPSQL");
    settings.host = host;
    settings.port = 5432;
    settings.user = QStringLiteral("label");
    settings.database = QStringLiteral("stock");
    settings.table = QStringLiteral("parts");
    return settings;
}

} // namespace

class TestSourceTrust : public QObject
{
    Q_OBJECT

private slots:
    void init() { QSettings().clear(); }
    void cleanup() { ModalDialogs::resetHooks(); }

    void identityNamesEveryPartOfTheServer();
    void designNeverSendsASecret_data();
    void designNeverSendsASecret();
    void windowAsksOncePerDesignAndServer();
};

void TestSourceTrust::identityNamesEveryPartOfTheServer()
{
    const SqlSettings settings = serverSettings();
    QCOMPARE(SourceTrust::identity(settings),
             QStringLiteral("qpsql://label@db.example:5432/stock"));
    // Each part the user agrees to makes another server.
    SqlSettings other = settings;
    // Each captureless lambda changes one field. The unary + turns each into a plain function
    // pointer, so the initializer list has a single element type. The last one puts a whole
    // identity tail into the user name, so an identity built by plainly joining fields with @, :
    // and / would fail the check.
    for (auto change :
         {+[](SqlSettings &s) { s.host = "db2.example"; }, +[](SqlSettings &s) { s.port = 5433; },
          +[](SqlSettings &s) { s.user = "admin"; }, +[](SqlSettings &s) { s.database = "stock2"; },
          +[](SqlSettings &s) { s.user = "label@db.example:5432/stock#"; }}) {
        // Reset each round, so only one field differs from settings.
        other = settings;
        change(other);
        QVERIFY(SourceTrust::identity(other) != SourceTrust::identity(settings));
    }
    // The table and query are not part of it, and neither is the password
    // variable of an older design.
    other = settings;
    other.table = QStringLiteral("orders");
    other.passwordVariable = QStringLiteral("PW");
    QCOMPARE(SourceTrust::identity(other), SourceTrust::identity(settings));
}

// Rows: no trust, so no connection; --trust-source connects without any password; a stored trusted
// identity connects; --db-password-env connects and must send the value of the variable the user
// chose.
void TestSourceTrust::designNeverSendsASecret_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<bool>("connects");
    QTest::addColumn<QByteArray>("password");
    QTest::newRow("untrusted") << QStringList() << false << false << QByteArray();
    QTest::newRow("--trust-source")
        << QStringList{"--trust-source"} << false << true << QByteArray();
    QTest::newRow("trusted list") << QStringList() << true << true << QByteArray();
    QTest::newRow("--db-password-env")
        << QStringList{"--trust-source", "--db-password-env", "MARQUETTA_TEST_USER_PASSWORD"}
        << false << true << QByteArray("chosen-by-user");
}

void TestSourceTrust::designNeverSendsASecret()
{
    QFETCH(QStringList, options);
    QFETCH(bool, trusted);
    QFETCH(bool, connects);
    QFETCH(QByteArray, password);
    // The user's variable is set in every row, but only the last row names it.
    qputenv(secretVariable, secret);
    qputenv("MARQUETTA_TEST_USER_PASSWORD", "chosen-by-user");
    // Keeps a password in the tester's environment from reaching the server, since the PostgreSQL
    // client library reads PGPASSWORD.
    qunsetenv("PGPASSWORD");
    FakePostgres server;
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("stranger.xml"));
    QFile file(design);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(designFor(server.port));
    file.close();
    // Same host and port as designFor, so this identity matches the design's source and can be
    // stored as trusted.
    SqlSettings named = serverSettings(QStringLiteral("127.0.0.1"));
    named.port = server.port;
    if (trusted)
        SourceTrust::setTrustedSources({SourceTrust::identity(named)});

    const CommandResult result = runCommand(QStringList{"--check", design} + options);
    // Every row fails, because the fake server never completes authentication. The error must
    // still say that the design's variable is ignored.
    QCOMPARE(result.code, int(CommandLine::Failure));
    QVERIFY2(result.err.contains(QStringLiteral("'%1' is ignored").arg(secretVariable)),
             qPrintable(result.err));
    // A refused run must tell the user about --trust-source.
    if (!connects)
        QVERIFY2(result.err.contains(QStringLiteral("--trust-source")), qPrintable(result.err));
    QCOMPARE(server.connections() > 0, connects);
    // The secret must be absent in every row, on the wire and in the error text.
    QVERIFY(!server.received().contains(secret));
    QVERIFY(!result.err.contains(QLatin1String(secret)));
    // label is the user name from the design, so finding it shows the startup message arrived.
    if (connects)
        QVERIFY(server.received().contains("label"));
    // On failure, prints everything received as hex.
    if (!password.isEmpty())
        QVERIFY2(server.received().contains(password), server.received().toHex().constData());
    // Unset so the values do not leak into later tests.
    qunsetenv(secretVariable);
    qunsetenv("MARQUETTA_TEST_USER_PASSWORD");
}

void TestSourceTrust::windowAsksOncePerDesignAndServer()
{
    int asked = 0;
    QMessageBox::StandardButton answer = QMessageBox::No;
    QString question;
    // Stands in for the message box: counts calls, keeps the question text and returns answer,
    // which the test changes between steps.
    ModalDialogs::setMessageHook([&](QWidget *, const QString &, const QString &text,
                                     QMessageBox::StandardButtons, QMessageBox::StandardButton) {
        ++asked;
        question = text;
        return answer;
    });
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("a.xml"));
    const SqlSettings settings = serverSettings();
    QString refusal;

    // Refused: asked once, then refused without asking.
    SourceAccess access = SourceConsentPrompt::access(nullptr, design);
    QVERIFY(!access.consent(settings, &refusal));
    QCOMPARE(asked, 1);
    // The question must name the host, port, user, database, driver and design file.
    for (const char *part : {"db.example", "5432", "label", "stock", "QPSQL", "a.xml"})
        QVERIFY2(question.contains(part), qPrintable(question));
    // A refusal is remembered by the access object: no second question, and a reason is given.
    QVERIFY(!access.consent(settings, &refusal));
    QCOMPARE(asked, 1);
    QVERIFY(!refusal.isEmpty());

    // Another server of the same design, or the same server of another
    // design, is asked about anew; an allowed one is remembered as allowed.
    answer = QMessageBox::Yes;
    // A different host in the same design is a new source, so the window asks again.
    QVERIFY(access.consent(serverSettings(QStringLiteral("db2.example")), &refusal));
    QCOMPARE(asked, 2);
    SourceAccess other =
        SourceConsentPrompt::access(nullptr, dir.filePath(QStringLiteral("b.xml")));
    // Same server, different design: asked once, and the yes is remembered for the second call.
    QVERIFY(other.consent(settings, &refusal));
    QVERIFY(other.consent(settings, &refusal));
    QCOMPARE(asked, 3);

    // Settings the user chose in the data dialog need no question.
    SourceConsentPrompt::allowChosen(design, settings);
    QVERIFY(access.consent(settings, &refusal));
    QCOMPARE(asked, 3);
}

MARQUETTA_TEST_MAIN(TestSourceTrust)
#include "tst_sourcetrust.moc"
