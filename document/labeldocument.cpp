#include "document/labeldocument.h"

#include "base/diagnostics.h"
#include "canvas/designloader.h"
#include "canvas/drawscene.h"
#include "canvas/scenestock.h"
#include "commands/changeitemcommand.h"
#include "commands/commandstring.h"
#include "document/designlock.h"
#include "document/tooledits.h"
#include "items/barcodeitem.h"
#include "items/labelmerge.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QUndoStack>

namespace
{

// Reading a design was the label window's work; its texts keep their place
// in the catalogues.
QString viewText(const char *text)
{
    return QCoreApplication::translate("DrawView", text);
}

// Numbers untitled labels; never goes back, so numbers are not reused.
int nextUntitledNumber = 1;

} // namespace

LabelDocument::LabelDocument(QObject *parent)
    : QObject(parent), m_scene(new DrawScene(this)), m_undoStack(new QUndoStack(this))
{
    m_scene->setSceneRect(QRectF(0, 0, 800, 600));
    // The grey around the label on the canvas; outputs leave it out.
    m_scene->setBackgroundBrush(Qt::darkGray);
    connect(m_undoStack, &QUndoStack::cleanChanged, this, &LabelDocument::updateModified);
    m_toolEdits = new ToolEdits(this);
    // A dialog opened by a double click edits the item in place.
    connect(m_scene, &DrawScene::doubleClickHandled, this,
            [this] { recordItemEdit(EditSource::Dialog); });
}

const LabelDocument *LabelDocument::of(const QGraphicsScene *scene)
{
    // The document made its scene and owns it.
    return scene ? qobject_cast<const LabelDocument *>(scene->parent()) : nullptr;
}

LabelDocument::~LabelDocument()
{
    discardHistory();
}

bool LabelDocument::readDesign(DrawScene *scene, const QString &fileName, QString *reason)
{
    QFile file(fileName);
    if (!file.open(QFile::ReadOnly | QFile::Text)) {
        *reason = file.errorString();
        return false;
    }
    DesignLoader loader(scene);
    const bool wellFormed = loader.read(&file);
    qCDebug(marquettaDiag) << loader.errorString();
    if (!wellFormed) {
        *reason = viewText("%1 (line %2, column %3)")
                      .arg(loader.errorString())
                      .arg(loader.errorLine())
                      .arg(loader.errorColumn());
        return false;
    }
    if (!loader.foundCanvas()) {
        *reason = viewText("This is not a label design (its root element is not \"canvas\")");
        return false;
    }
    return true;
}

bool LabelDocument::load(const QString &fileName, QString *reason)
{
    QString why;
    // A label read only in part, or a foreign file, must not claim the
    // file: saving it would overwrite it with what was read.
    if (!readDesign(m_scene, fileName, &why)) {
        if (reason)
            *reason = why;
        return false;
    }
    setFileName(fileName);
    return true;
}

bool LabelDocument::save(const QString &fileName, QString *reason)
{
    QString why;
    if (!DesignWriter::save(m_scene, fileName, &why)) {
        if (reason)
            *reason = why;
        return false;
    }
    setFileName(fileName);
    emit saved();
    return true;
}

void LabelDocument::setUntitled()
{
    m_untitled = true;
    m_readOnly = false;
    m_heldElsewhere = false;
    m_lock.reset();
    m_fileName = QStringLiteral("Marquetta-design%1.xml").arg(nextUntitledNumber++);
    emit fileNameChanged();
}

void LabelDocument::setFileName(const QString &fileName)
{
    m_fileName = QFileInfo(fileName).canonicalFilePath();
    m_untitled = false;
    m_readOnly = false;
    m_diskState = diskStateOf(m_fileName);
    if (m_claimsFile)
        lockFile();
    setModified(false);
    emit fileNameChanged();
}

bool LabelDocument::claimFile()
{
    if (!m_claimsFile) {
        m_claimsFile = true;
        if (!m_untitled && !m_readOnly)
            lockFile();
    }
    return !m_heldElsewhere;
}

void LabelDocument::lockFile()
{
    if (m_lock && m_lock->designPath() == m_fileName && !m_heldElsewhere)
        return;
    m_lock.reset(); // the old name's lock goes first: it may be this one's
    auto lock = std::make_unique<DesignLock>(m_fileName);
    m_heldElsewhere = lock->acquire() == DesignLock::State::Elsewhere;
    if (!m_heldElsewhere)
        m_lock = std::move(lock);
}

void LabelDocument::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    if (readOnly)
        m_lock.reset();
}

LabelDocument::DiskState LabelDocument::diskStateOf(const QString &fileName)
{
    const QFileInfo info(fileName);
    DiskState state;
    if (info.exists()) {
        state.size = info.size();
        state.modified = info.lastModified();
    }
    return state;
}

bool LabelDocument::changedOnDisk() const
{
    return !m_untitled && !(diskStateOf(m_fileName) == m_diskState);
}

QString LabelDocument::displayName() const
{
    return QFileInfo(m_fileName).fileName();
}

bool LabelDocument::isModified() const
{
    return m_changedOutsideHistory || (m_undoStack && !m_undoStack->isClean());
}

void LabelDocument::setModified(bool modified)
{
    m_changedOutsideHistory = modified;
    if (!modified && m_undoStack)
        m_undoStack->setClean();
    updateModified();
}

void LabelDocument::updateModified()
{
    const bool modified = isModified();
    if (modified != m_wasModified) {
        m_wasModified = modified;
        emit modificationChanged(modified);
    }
}

std::optional<LabelStock> LabelDocument::stock() const
{
    return SceneStock::stock(m_scene);
}

MergeSettings LabelDocument::mergeSettings() const
{
    return LabelMerge::settings(m_scene);
}

const MergeRecord *LabelDocument::recordShown() const
{
    return LabelMerge::recordShown(m_scene);
}

void LabelDocument::syncItemEdit()
{
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    QGraphicsItem *item = selected.isEmpty() ? nullptr : selected.first();
    if (item != m_editedItem)
        ++m_editSession;
    m_editedItem = item;
    m_editedObject = dynamic_cast<QObject *>(item);
    if (item)
        m_editedState = ItemState::capture(item);
}

void LabelDocument::recordItemEdit(EditSource source, const QString &control)
{
    if (!m_editedItem || !m_editedObject || m_editedItem->scene() != m_scene || !m_undoStack)
        return;
    ItemState now = ItemState::capture(m_editedItem);
    if (now == m_editedState)
        return;
    // The box a changed setting gives a barcode belongs to the same step.
    if (auto *barcode = dynamic_cast<BarcodeItem *>(m_editedObject.data())) {
        barcode->followSymbol();
        now = ItemState::capture(m_editedItem);
    }
    const ItemState before = m_editedState;
    m_editedState = now;
    m_undoStack->push(
        new ChangeItemCommand(m_editedItem, before, now,
                              QCoreApplication::translate("MainWindow", "Edit %1")
                                  .arg(CommandText::kindName(m_editedItem)),
                              source == EditSource::Dialog ? -1 : mergeKey(source, control)));
}

int LabelDocument::mergeKey(EditSource source, const QString &control) const
{
    const QString key = QStringLiteral("%1/%2/%3").arg(m_editSession).arg(int(source)).arg(control);
    // Non-negative: a negative key means "never merges".
    return int(qHash(key) & 0x7fffffff);
}

void LabelDocument::releaseFile()
{
    // With its window the label gives up its file: another may write it.
    m_claimsFile = false;
    m_lock.reset();
}

void LabelDocument::discardHistory()
{
    releaseFile();
    if (!m_undoStack)
        return;
    // Clearing the history reports a change of its clean state that must
    // reach no one.
    disconnect(m_undoStack, nullptr, this, nullptr);
    delete m_undoStack;
    m_undoStack = nullptr;
}
