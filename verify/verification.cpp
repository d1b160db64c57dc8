#include "verify/verification.h"

#include <QCoreApplication>

namespace Verification
{
namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("Verification", text);
}

} // namespace

QString outcomeText(const Result &result)
{
    switch (result.status) {
    case Status::Equal:
        return tr("可读，内容一致");
    case Status::Different:
        return tr("可读，但读出的内容不同：%1").arg(result.read);
    case Status::Unreadable:
        return result.detail.isEmpty() ? tr("无法识读") : tr("无法识读：%1").arg(result.detail);
    case Status::AtRisk:
        return tr("可读，但有风险：%1").arg(result.detail);
    case Status::NotVerifiable:
        return tr("无法验证（%1）").arg(result.detail);
    case Status::ContentNotCarried:
        return tr("内容无法承载：%1").arg(result.detail);
    case Status::EncodingFailed:
        return tr("编码失败：%1").arg(result.detail);
    }
    return QString();
}

QString contrastText(const Contrast &contrast)
{
    QString text =
        tr("对比度 %1（%2%）").arg(gradeLetter(contrast.grade)).arg(qRound(contrast.percent));
    if (contrast.inverted)
        text += tr("，条色比空色浅");
    else if (contrast.grade == Grade::F)
        text += tr("，条色过浅或空色过深");
    return text;
}

QString statusText(const Result &result)
{
    if (result.status == Status::EncodingFailed)
        return outcomeText(result);
    return outcomeText(result) + tr("；") + contrastText(result.contrast);
}

QString statusKeyword(Status status)
{
    switch (status) {
    case Status::Equal:
        return QStringLiteral("equal");
    case Status::Different:
        return QStringLiteral("different");
    case Status::Unreadable:
        return QStringLiteral("unreadable");
    case Status::AtRisk:
        return QStringLiteral("at-risk");
    case Status::NotVerifiable:
        return QStringLiteral("not-verifiable");
    case Status::ContentNotCarried:
        return QStringLiteral("not-carried");
    case Status::EncodingFailed:
        return QStringLiteral("encoding-failed");
    }
    return QString();
}

} // namespace Verification
