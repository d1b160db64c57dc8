#include "app/sourceconsent.h"

#include "data/sourcetrust.h"
#include "dialogs/datadialog.h"
#include "ui/modaldialogs.h"

#include <QFileInfo>
#include <QPointer>
#include <QWidget>

SourceAccess SourceConsentPrompt::access(QWidget *parent, const QString &designPath)
{
    QPointer<QWidget> guarded(parent);
    SourceAccess access([guarded](const SqlSettings &s) { return promptForPassword(guarded, s); });
    access.consent = [guarded, designPath](const SqlSettings &settings, QString *refusal) {
        switch (SourceTrust::remembered(designPath, settings)) {
        case SourceTrust::Answer::Allowed:
            return true;
        case SourceTrust::Answer::Refused:
            *refusal = tr("已拒绝连接这个数据库(在“数据”对话框中确认设置后可再连接)");
            return false;
        case SourceTrust::Answer::NotAsked:
            break;
        }
        const bool allowed = ask(guarded, designPath, settings);
        SourceTrust::remember(designPath, settings, allowed);
        if (!allowed)
            *refusal = tr("已拒绝连接这个数据库");
        return allowed;
    };
    return access;
}

bool SourceConsentPrompt::ask(QWidget *parent, const QString &designPath,
                              const SqlSettings &settings)
{
    const QString text =
        tr("设计文件 %1 要连接一个数据库:\n\n"
           "类型: %2\n主机: %3\n端口: %4\n用户: %5\n数据库: %6\n\n"
           "只在信任这个设计文件时连接。连接吗?")
            .arg(QFileInfo(designPath).fileName(), settings.driver,
                 settings.host.isEmpty() ? QStringLiteral("localhost") : settings.host,
                 settings.port > 0 ? QString::number(settings.port) : tr("默认"), settings.user,
                 settings.database);
    return ModalDialogs::question(parent, tr("数据"), text, QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No) == QMessageBox::Yes;
}

bool SourceConsentPrompt::askToRemember(QWidget *parent, const SqlSettings &settings)
{
    const QString text =
        tr("服务器已接受密码。在系统密钥环中记住 %1@%2 的密码吗?")
            .arg(settings.user,
                 settings.host.isEmpty() ? QStringLiteral("localhost") : settings.host);
    return ModalDialogs::question(parent, tr("数据"), text, QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No) == QMessageBox::Yes;
}

void SourceConsentPrompt::allowChosen(const QString &designPath, const SqlSettings &settings)
{
    if (settings.isServer())
        SourceTrust::remember(designPath, settings, true);
}

QString SourceConsentPrompt::ignoredPasswordNotice(const SqlSettings &settings)
{
    if (settings.passwordVariable.isEmpty())
        return QString();
    return tr("设计文件中的密码变量 %1 已忽略;密码在连接时输入。").arg(settings.passwordVariable);
}
