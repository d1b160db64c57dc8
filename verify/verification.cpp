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
        return tr("Readable, content matches");
    case Status::Different:
        return tr("Readable, but reads differently: %1").arg(result.read);
    case Status::Unreadable:
        return result.detail.isEmpty() ? tr("Unreadable") : tr("Unreadable: %1").arg(result.detail);
    case Status::AtRisk:
        return tr("Readable, but at risk: %1").arg(result.detail);
    case Status::NotVerifiable:
        return tr("Cannot be verified (%1)").arg(result.detail);
    case Status::ContentNotCarried:
        return tr("Content cannot be carried: %1").arg(result.detail);
    case Status::EncodingFailed:
        return tr("Encoding failed: %1").arg(result.detail);
    }
    return QString();
}

QString contrastText(const Contrast &contrast)
{
    QString text =
        tr("Contrast %1 (%2%)").arg(gradeLetter(contrast.grade)).arg(qRound(contrast.percent));
    if (contrast.inverted)
        text += tr(", bars lighter than spaces");
    else if (contrast.grade == Grade::F)
        text += tr(", bars too light or spaces too dark");
    return text;
}

QString statusText(const Result &result)
{
    if (result.status == Status::EncodingFailed)
        return outcomeText(result);
    return outcomeText(result) + tr("; ") + contrastText(result.contrast);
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
