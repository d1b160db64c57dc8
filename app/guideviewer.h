#pragma once

#include <QDialog>
#include <QUrl>

class QTextBrowser;

// The user guide, shipped in the resources as Markdown with its
// screenshots, shown in a window of its own beside the label windows.
class GuideViewer : public QDialog
{
    Q_OBJECT
public:
    explicit GuideViewer(const QString &language, QWidget *parent = nullptr);

    // The guide page for a language; Chinese for anything but English.
    static QUrl pageFor(const QString &language);
    QTextBrowser *browser() const { return m_browser; }

private:
    QTextBrowser *m_browser;
};
