/*
 * Shows the rows of a LookupListModel in a pop-up window and turns mouse and keys into three
 * signals. picked reports a row and whether to close, typed passes on keys meant for the edit
 * field, and closed follows each hiding. Keys arrive through an event filter on the view, which
 * deals with closing keys first, then navigation, then text. Scrolling and navigation fetch
 * further pages as they reach the edge of the loaded rows, and row numbers are shifted when rows
 * are added in front.
 */
#include "platform/ui/lookuppopup.h"

#include "platform/ui/editkeys.h"
#include "platform/ui/lookuplistmodel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace ui {

LookupPopup::LookupPopup(QWidget* owner)
    : QFrame(owner, Qt::Popup), m_model(new LookupListModel(this)), m_view(new QTableView(this)) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_view);
    m_view->setObjectName(QStringLiteral("list"));
    m_view->setModel(m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Scrolling by item makes the scroll bar's minimum mean that the first loaded row is at the
    // top, which is what scrolled tests for.
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setShowGrid(false);
    m_view->setWordWrap(false);
    m_view->horizontalHeader()->hide();
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_view->verticalHeader()->hide();
    m_view->installEventFilter(this);
    connect(m_view, &QTableView::clicked, this, [this](const QModelIndex& index) { emit picked(index.row(), true); });
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, &LookupPopup::scrolled);
}

void LookupPopup::showBelow(QWidget* anchor) {
    // A pop-up is a window of its own and takes no font from the combo by itself. Its rows are as
    // high as the font's lines, not the style's far taller default.
    setFont(anchor->font());
    const int rowHeight = m_view->fontMetrics().height() + 4;
    m_view->verticalHeader()->setMinimumSectionSize(rowHeight);
    m_view->verticalHeader()->setDefaultSectionSize(rowHeight);
    // With 8 visible rows and a font height of 16 each row is 20 high, giving 160 plus the view's
    // frame; the last 2 are the layout's margins of 1 above and below.
    resize(anchor->width(), m_visibleRows * rowHeight + 2 * m_view->frameWidth() + 2);
    move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    show();
    m_view->setFocus(Qt::PopupFocusReason);
}

int LookupPopup::currentRow() const {
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void LookupPopup::highlight(int row) {
    // An index out of range, such as the -1 of a failed search, leaves no current row, so Return
    // then closes the list without a choice.
    if (row < 0 || row >= m_model->rowCount()) {
        m_view->clearSelection();
        m_view->setCurrentIndex(QModelIndex());
        return;
    }
    const QModelIndex index = m_model->index(row, 0);
    m_view->setCurrentIndex(index);
    // Rows may have just been loaded, and scrollTo needs their positions, so the layout is done
    // now rather than when the view next gets round to it.
    m_view->doItemsLayout();
    m_view->scrollTo(index, QAbstractItemView::PositionAtTop);
}

// Moves the highlight and reports the row with close false, so the combo follows the keys while
// the list stays open. The row must be loaded.
void LookupPopup::moveTo(int row) {
    const QModelIndex index = m_model->index(row, 0);
    m_view->setCurrentIndex(index);
    m_view->scrollTo(index, QAbstractItemView::EnsureVisible);
    emit picked(row, false);
}

// Reaching the top of the rows read so far reads the page before them.
void LookupPopup::scrolled(int value) {
    if (value != m_view->verticalScrollBar()->minimum() || !m_model->canFetchBefore())
        return;
    const int added = m_model->fetchBefore();
    if (added > 0) {
        m_view->doItemsLayout();
        // The row that was first now has index added: after 8 new rows the old row 0 is row 8.
        // Scrolling to it keeps the same rows in sight and moves the bar away from the top, so the
        // user can scroll up again.
        m_view->scrollTo(m_model->index(added, 0), QAbstractItemView::PositionAtTop);
    }
}

// Returns true when the key was a navigation key, even if the row did not change, so that the view
// does not also act on it.
bool LookupPopup::navigate(QKeyEvent* event) {
    int row = currentRow();
    switch (event->key()) {
    case Qt::Key_Home:
        m_model->loadFirst();
        if (m_model->rowCount() > 0) {
            highlight(0);
            emit picked(0, false);
        }
        return true;
    case Qt::Key_End:
        m_model->loadLast();
        if (m_model->rowCount() > 0) {
            highlight(m_model->rowCount() - 1);
            m_view->scrollTo(m_model->index(m_model->rowCount() - 1, 0), QAbstractItemView::PositionAtBottom);
            emit picked(m_model->rowCount() - 1, false);
        }
        return true;
    case Qt::Key_Up:
    case Qt::Key_PageUp: {
        if (row < 0) {
            if (m_model->rowCount() > 0)
                moveTo(0);
            return true;
        }
        const int step = event->key() == Qt::Key_Up ? 1 : m_visibleRows;
        int target = row - step;
        // Row 2 with a step of 8 gives target -6; fetching 8 earlier rows makes target 2 and row
        // 10. The loop ends because each fetch either adds rows or marks the start as reached.
        while (target < 0 && m_model->canFetchBefore()) {
            const int added = m_model->fetchBefore();
            target += added;
            row += added;
        }
        target = std::max(target, 0);
        // At the very top target equals row, and the same row is not reported a second time.
        if (target != row && target < m_model->rowCount())
            moveTo(target);
        return true;
    }
    case Qt::Key_Down:
    case Qt::Key_PageDown: {
        const int step = event->key() == Qt::Key_Down ? 1 : m_visibleRows;
        // With no current row, Down and Page Down begin at the first row instead of moving by a
        // step.
        int target = row < 0 ? 0 : row + step;
        while (target >= m_model->rowCount() && m_model->canFetchMore(QModelIndex()))
            m_model->fetchMore(QModelIndex());
        // On an empty model this gives -1, and the test below then leaves everything as it is.
        target = std::min(target, m_model->rowCount() - 1);
        if (target >= 0 && target != row)
            moveTo(target);
        return true;
    }
    default:
        break;
    }
    return false;
}

bool LookupPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_view || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (currentRow() >= 0)
            emit picked(currentRow(), true);
        else
            hide();
        return true;
    case Qt::Key_Escape:
    case Qt::Key_F4:
        hide();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Tab leaves the combo as it does with the list closed: the list closes without a choice
        // and the combo's edit part moves the focus on.
        hide();
        // Hiding comes first: it emits closed, which returns the focus to the edit field, so the
        // Tab key sent next moves on from there.
        emit typed(key);
        return true;
    default:
        break;
    }
    // Tested before navigate, which looks at the key alone and would take Alt+Up or Alt+Down as a
    // move by one row.
    if ((key->modifiers() & Qt::AltModifier) && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
        hide();
        return true;
    }
    if (navigate(key))
        return true;
    if (changesText(key, false, false)) {
        emit typed(key);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

// Emitting here covers every way of closing, including a click outside the pop-up, which reaches
// none of the key handling above.
void LookupPopup::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    emit closed();
}

} // namespace ui
