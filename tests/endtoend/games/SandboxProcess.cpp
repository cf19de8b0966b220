/*
 * Runs the sandbox as a child process and reaches it in two ways: through its SQLite file, which
 * each helper opens for itself, and over HTTPS, trusting its certificate file. Start must have
 * found the address before an HTTPS call can work, while the database helpers need only the data
 * folder. Control serves the calls under /test and throws on a refusal; CallBackend and Post hand
 * the HTTP status to the caller instead.
 */
#include "tests/endtoend/games/SandboxProcess.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>

#include <httplib.h>

#include "platform/sandbox/Database.h"
#include "tests/online/RelayProcess.h"
#include "tests/support/services/TestSandbox.h"

namespace zovu::client {

void SandboxProcess::Start() {
    // The address is looked for in standard error alone, so the two channels must not be merged.
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    // Port 0 lets the system choose a free port, which is why the address can only be learnt from
    // the log. The folder belongs to this object, so a second Start finds the data of the first.
    QStringList options = {"--port", "0", "--data", folder_.path()};
    if (testControl_) options << "--test-control";
    process_.start(QCoreApplication::applicationDirPath() + "/zovu-sandbox", options);
    // It says where it listens in the log, after the certificate and the database are ready.
    const QRegularExpression listening(R"(Listening on (https://127\.0\.0\.1:\d+))");
    QByteArray log;
    relay::Await([&] {
        // The log arrives in pieces and the line may be split between two of them, so the whole
        // text so far is searched each time. The wait also ends when the process does, which turns
        // a failed start into the exception below with its log.
        log += process_.readAllStandardError();
        return listening.match(QString::fromUtf8(log)).hasMatch() || process_.state() == QProcess::NotRunning;
    });
    const QRegularExpressionMatch match = listening.match(QString::fromUtf8(log));
    if (!match.hasMatch()) throw std::runtime_error("The sandbox did not start: " + log.toStdString());
    url_ = match.captured(1);
}

QString SandboxProcess::CredentialOf(const QString& account) const {
    return services::TestSandbox::CredentialOf(url_, CertificatePath(), account);
}

std::vector<std::string> SandboxProcess::Payments() const {
    sandbox::Database database(folder_.filePath("sandbox.db").toStdString());
    std::vector<std::string> payments;
    for (const auto& row : database.Run("SELECT id, status FROM payments ORDER BY rowid"))
        payments.push_back(row[0] + ' ' + row[1]);
    return payments;
}

QString SandboxProcess::PaymentPage(const QString& id) const {
    sandbox::Database database(folder_.filePath("sandbox.db").toStdString());
    // An id without a page still gives a path, with nothing after "key=".
    const auto rows = database.Run("SELECT secret FROM payment_pages WHERE id = ?", {id.toStdString()});
    return "/yookassa/confirm/" + id + "?key=" + (rows.empty() ? QString() : QString::fromStdString(rows[0][0]));
}

void SandboxProcess::SetCrystals(const QString& account, double crystals) const {
    sandbox::Database database(folder_.filePath("sandbox.db").toStdString());
    // Crystals are stored as whole millionths: 12.5 becomes 12500000, and the cast drops whatever
    // is smaller than a millionth. An unknown account matches no row and changes nothing, without
    // an error.
    database.Run("UPDATE reward_users SET crystals = ? WHERE account = ?",
                 {static_cast<std::int64_t>(crystals * 1'000'000), account.toStdString()});
}

void SandboxProcess::Block(const QString& kind, const QString& id) const {
    sandbox::Database database(folder_.filePath("sandbox.db").toStdString());
    database.Run("INSERT OR IGNORE INTO reward_blocks VALUES (?, ?)", {kind.toStdString(), id.toStdString()});
}

void SandboxProcess::AddAdsToday(const QString& account, int count) const {
    sandbox::Database database(folder_.filePath("sandbox.db").toStdString());
    // Taken once and in UTC, so that the time and the day of all the reports agree even if
    // midnight passes during the loop.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int ad = 0; ad < count; ++ad) {
        // The SELECT turns the account into its user id; for an unknown account it yields no row,
        // so nothing is inserted.
        database.Run(
            "INSERT INTO ad_reports (user, at, day, ad_type, crystals, is_macros) "
            "SELECT id, ?, ?, 'Rewarded', 0, 0 FROM reward_users WHERE account = ?",
            {static_cast<std::int64_t>(now.toSecsSinceEpoch()), now.date().toString(Qt::ISODate).toStdString(),
             account.toStdString()});
    }
}

std::vector<bool> SandboxProcess::MacrosFlags(const QString& account) const {
    sandbox::Database database(folder_.filePath("sandbox.db").toStdString());
    std::vector<bool> flags;
    for (const auto& row : database.Run("SELECT r.is_macros FROM ad_reports r JOIN reward_users u ON u.id = r.user "
                                        "WHERE u.account = ? ORDER BY r.rowid",
                                        {account.toStdString()}))
        flags.push_back(row[0] == "1");
    return flags;
}

namespace {

/// The test control's answer; throws on a refusal, with the sandbox's reason.
QJsonObject Control(const SandboxProcess& sandbox, const QString& path, const QJsonObject& body) {
    QNetworkAccessManager network;
    QNetworkRequest request(sandbox.Url() + path);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    // Replaces the default authorities for this request, so that only the sandbox's certificate
    // file can vouch for the server.
    ssl.setCaCertificates(QSslCertificate::fromPath(sandbox.CertificatePath()));
    request.setSslConfiguration(ssl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // The body chooses the method: Now passes an empty one and reads the clock with GET, while
    // MoveClock posts to the same path to change it.
    QNetworkReply* reply = body.isEmpty() ? network.get(request)
                                          : network.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    relay::Await([reply] { return reply->isFinished(); });
    // Without any HTTP answer the attribute is missing and this becomes 0, so a lost connection is
    // reported as a refusal too.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray answer = reply->readAll();
    reply->deleteLater();
    if (status != 200)
        throw std::runtime_error("The sandbox refused " + path.toStdString() + ": " + answer.toStdString());
    return QJsonDocument::fromJson(answer).object();
}

QDateTime TimeOf(const QJsonObject& answer) {
    // An answer without "now" gives an invalid QDateTime, not an exception.
    return QDateTime::fromString(answer["now"].toString(), Qt::ISODateWithMs);
}

}  // namespace

QDateTime SandboxProcess::MoveClock(qint64 seconds) const {
    return TimeOf(Control(*this, "/test/clock", {{"advanceSeconds", seconds}}));
}

QDateTime SandboxProcess::Now() const {
    return TimeOf(Control(*this, "/test/clock", {}));
}

QString SandboxProcess::AddPlayer(const QString& nickname, double crystals, const QString& referral) const {
    QJsonObject body{{"nickname", nickname}, {"crystals", crystals}};
    // The field is left out when there is no referral, so the sandbox can tell no inviter from an
    // empty code.
    if (!referral.isEmpty()) body["referral"] = referral;
    return Control(*this, "/test/reward/players", body)["referralCode"].toString();
}

void SandboxProcess::AddEarnings(const QString& account, double crystals) const {
    Control(*this, "/test/reward/earnings", {{"account", account}, {"crystals", crystals}});
}

nlohmann::json SandboxProcess::CallBackend(const std::string& method, const std::string& path,
                                           const nlohmann::json& body, const std::string& session, int* status) const {
    httplib::SSLClient client("127.0.0.1", QUrl(url_).port());
    client.set_ca_cert_path(qUtf8Printable(CertificatePath()));
    httplib::Headers headers = {{"Client-Version", "1.0.0"}, {"Game-Name", "M"}};
    if (!session.empty()) headers.emplace("Authorization", "Bearer " + session);
    // Any method but GET goes out as a POST. A body left at its default is a JSON null and is sent
    // as the text "null".
    const auto answer =
        method == "GET" ? client.Get(path, headers) : client.Post(path, headers, body.dump(), "application/json");
    // Only a missing answer throws. An error status such as 404 is a normal result that the caller
    // sees through the pointer, if it gave one.
    if (!answer) throw std::runtime_error("The sandbox did not answer " + path);
    if (status) *status = answer->status;
    // With exceptions turned off, a body that is not JSON gives a discarded value, which is
    // different from the null for an empty body.
    return answer->body.empty() ? nlohmann::json() : nlohmann::json::parse(answer->body, nullptr, false);
}

void SandboxProcess::AgeWithdrawals(int seconds) const {
    sandbox::Database database(folder_.filePath("sandbox.db").toStdString());
    // Each row moves by the same amount, so the withdrawals keep their order and the gaps between
    // them.
    database.Run("UPDATE withdrawals SET created_at = created_at - ?", {std::int64_t{seconds}});
}

int SandboxProcess::Post(const QString& path, const QByteArray& body) const {
    QNetworkAccessManager network;
    QNetworkRequest request(url_ + path);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setCaCertificates(QSslCertificate::fromPath(CertificatePath()));
    request.setSslConfiguration(ssl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
    QNetworkReply* reply = network.post(request, body);
    relay::Await([reply] { return reply->isFinished(); });
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    // Unlike Control, this returns a refusal as its status, and gives 0 if no HTTP answer came.
    return status;
}

void SandboxProcess::Stop() {
    process_.kill();
    // The process must be gone before Start may be called again, since a QProcess that still runs
    // does not start another.
    process_.waitForFinished();
}

}  // namespace zovu::client
