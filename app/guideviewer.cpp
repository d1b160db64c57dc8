#include "app/guideviewer.h"

#include "base/language.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

GuideViewer::GuideViewer(const QString &language, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("guideViewer"));
    setWindowTitle(tr("User guide"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 640);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("guideBrowser"));
    // Links to the web open in the system's browser, links between pages here.
    m_browser->setOpenExternalLinks(true);
    m_browser->setSource(pageFor(language), QTextDocument::MarkdownResource);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(buttons);
}

QUrl GuideViewer::pageFor(const QString &language)
{
    return QUrl(language == Language::English ? QStringLiteral("qrc:/guide/guide-en.md")
                                              : QStringLiteral("qrc:/guide/guide-zh.md"));
}
