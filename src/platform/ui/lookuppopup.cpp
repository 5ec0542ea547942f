#include "platform/ui/lookuppopup.h"

#include "platform/ui/editkeys.h"
#include "platform/ui/guard.h"
#include "platform/ui/lookuplistmodel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <limits>

namespace ui {

LookupPopup::LookupPopup(QWidget* owner)
    : QFrame(owner, Qt::Popup), m_model(new LookupListModel(this)), m_view(new QTableView(this)),
      m_scrollBar(new QScrollBar(Qt::Vertical, this)) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(m_view);
    layout->addWidget(m_scrollBar);
    m_view->setObjectName(QStringLiteral("list"));
    m_view->setModel(m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The view scrolls among the rows held; the scroll bar beside it stands for the whole table.
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A current row set again after its row was read again must not scroll the list to it.
    m_view->setAutoScroll(false);
    m_view->setShowGrid(false);
    m_view->setWordWrap(false);
    m_view->horizontalHeader()->hide();
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_view->verticalHeader()->hide();
    m_view->installEventFilter(this);
    m_view->viewport()->installEventFilter(this);
    m_scrollBar->setObjectName(QStringLiteral("scrollBar"));
    m_scrollBar->setFocusPolicy(Qt::NoFocus);
    m_scrollBar->hide();
    connect(m_view, &QTableView::clicked, this, [this](const QModelIndex& index) { emit picked(index.row(), true); });
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, &LookupPopup::viewScrolled);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &LookupPopup::showFrom);
}

void LookupPopup::showBelow(QWidget* anchor) {
    // A pop-up is a window of its own and takes no font from the combo by itself. Its rows are as
    // high as the font's lines, not the style's far taller default.
    setFont(anchor->font());
    const int rowHeight = m_view->fontMetrics().height() + 4;
    m_view->verticalHeader()->setMinimumSectionSize(rowHeight);
    m_view->verticalHeader()->setDefaultSectionSize(rowHeight);
    // Room for the rows whole: the view's frame, the pop-up's own frame and the margins inside it.
    const QMargins margins = layout()->contentsMargins();
    resize(anchor->width(),
           m_visibleRows * rowHeight + 2 * m_view->frameWidth() + 2 * frameWidth() + margins.top() + margins.bottom());
    move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    syncScrollBar();
    show();
    m_view->setFocus(Qt::PopupFocusReason);
}

int LookupPopup::currentRow() const {
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.row() : -1;
}

int LookupPopup::topRow() const { return m_view->verticalScrollBar()->value(); }

void LookupPopup::setTopRow(int row) {
    // The view's scroll range follows the rows only once it lays them out.
    m_view->doItemsLayout();
    m_view->verticalScrollBar()->setValue(row);
}

void LookupPopup::highlight(int row) {
    QScopedValueRollback<bool> adjusting(m_adjusting, true);
    if (row < 0 || row >= m_model->rowCount()) {
        m_current.clear();
        m_view->clearSelection();
        m_view->setCurrentIndex(QModelIndex());
    } else {
        m_current = m_model->rowAt(row).bookmark;
        const QModelIndex index = m_model->index(row, 0);
        m_view->setCurrentIndex(index);
        m_view->doItemsLayout();
        m_view->scrollTo(index, QAbstractItemView::PositionAtTop);
    }
    settle();
}

void LookupPopup::moveTo(int row) {
    const QModelIndex index = m_model->index(row, 0);
    m_current = m_model->rowAt(row).bookmark;
    m_view->setCurrentIndex(index);
    m_view->doItemsLayout();
    m_view->scrollTo(index, QAbstractItemView::EnsureVisible);
    emit picked(row, false);
}

// Reaching the top or the bottom of the rows held reads the page before or after them.
void LookupPopup::viewScrolled(int value) {
    if (m_adjusting)
        return;
    QScopedValueRollback<bool> adjusting(m_adjusting, true);
    const QScrollBar* bar = m_view->verticalScrollBar();
    if (value == bar->minimum() && m_model->canFetchBefore()) {
        const int added = m_model->fetchBefore();
        setTopRow(value + added);
    } else if (value == bar->maximum() && m_model->canFetchAfter()) {
        m_model->fetchAfter();
    }
    settle();
}

void LookupPopup::showFrom(int position) {
    if (m_adjusting)
        return;
    QScopedValueRollback<bool> adjusting(m_adjusting, true);
    // Called from the scroll bar's event handling: a failing read shows the error box.
    guarded([&] {
        const int rows = m_model->rowCount();
        qint64 offset = position - m_model->firstRow(); // of the new top row among the rows held
        if (position <= 0 && m_model->canFetchBefore())
            m_model->loadFirst();
        else if (position >= m_scrollBar->maximum() && m_model->canFetchAfter())
            m_model->loadLast();
        else if (offset <= -m_model->maxRows() || offset >= rows + m_model->maxRows())
            m_model->loadAt(position); // a thumb dragged far: read the rows there by a sampled key
        // Near the rows held (arrows, track, wheel): read on from them, so the rows stay in sequence.
        offset = position - m_model->firstRow();
        while (offset < 0 && m_model->canFetchBefore())
            offset += m_model->fetchBefore();
        while (offset + m_visibleRows > m_model->rowCount() && m_model->canFetchAfter())
            m_model->fetchAfter();
        const qint64 lastTop = std::max(0, m_model->rowCount() - m_visibleRows);
        setTopRow(int(std::clamp<qint64>(offset, 0, lastTop)));
    });
    settle();
}

void LookupPopup::settle() {
    QScopedValueRollback<bool> adjusting(m_adjusting, true);
    trim();
    restoreCurrent();
    syncScrollBar();
}

// Keeps the model's bound of rows, dropping those farthest from the rows shown.
void LookupPopup::trim() {
    const int rows = m_model->rowCount();
    const int bound = m_model->maxRows();
    if (rows <= bound)
        return;
    const int top = topRow();
    const int first = std::clamp(top - (bound - m_visibleRows) / 2, 0, rows - bound);
    const int current = currentRow();
    // Dropping the current row would make the view choose a neighbour as current instead.
    if (current >= 0 && (current < first || current >= first + bound))
        m_view->selectionModel()->clear();
    m_model->keep(first, bound);
    setTopRow(top - first);
}

void LookupPopup::restoreCurrent() {
    if (currentRow() >= 0 || m_current.isEmpty())
        return;
    const int row = m_model->rowOf(m_current);
    if (row >= 0)
        m_view->selectionModel()->setCurrentIndex(m_model->index(row, 0),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void LookupPopup::syncScrollBar() {
    QScopedValueRollback<bool> adjusting(m_adjusting, true);
    const qint64 tableRows = m_model->tableRows();
    const int maximum = int(std::clamp<qint64>(tableRows - m_visibleRows, 0, std::numeric_limits<int>::max()));
    m_scrollBar->setRange(0, maximum);
    m_scrollBar->setPageStep(m_visibleRows);
    m_scrollBar->setValue(int(std::clamp<qint64>(m_model->firstRow() + topRow(), 0, maximum)));
    m_scrollBar->setVisible(tableRows > m_visibleRows);
}

bool LookupPopup::navigate(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        break;
    default:
        return false;
    }
    QScopedValueRollback<bool> adjusting(m_adjusting, true);
    // Called from the view's event handling: a failing read shows the error box.
    guarded([&] { moveBy(event->key()); });
    settle();
    return true;
}

void LookupPopup::moveBy(int key) {
    int row = currentRow();
    switch (key) {
    case Qt::Key_Home:
        m_model->loadFirst();
        if (m_model->rowCount() > 0) {
            highlight(0);
            emit picked(0, false);
        }
        return;
    case Qt::Key_End:
        m_model->loadLast();
        if (m_model->rowCount() > 0) {
            highlight(m_model->rowCount() - 1);
            m_view->scrollTo(m_model->index(m_model->rowCount() - 1, 0), QAbstractItemView::PositionAtBottom);
            emit picked(m_model->rowCount() - 1, false);
        }
        return;
    default:
        break;
    }
    // The current row scrolled out of the rows held is read again by its key, to move on from it.
    if (row < 0 && !m_current.isEmpty()) {
        const int found = m_model->loadNear(m_current);
        if (found >= 0) {
            setTopRow(found);
            restoreCurrent();
            row = currentRow() >= 0 ? currentRow() : found;
        }
    }
    const bool up = key == Qt::Key_Up || key == Qt::Key_PageUp;
    const int step = key == Qt::Key_Up || key == Qt::Key_Down ? 1 : m_visibleRows;
    if (row < 0) {
        // No row highlighted: the first one shown becomes current.
        if (m_model->rowCount() > 0)
            moveTo(std::min(topRow(), m_model->rowCount() - 1));
    } else if (up) {
        int target = row - step;
        while (target < 0 && m_model->canFetchBefore()) {
            const int added = m_model->fetchBefore();
            target += added;
            row += added;
        }
        target = std::max(target, 0);
        if (target != row && target < m_model->rowCount())
            moveTo(target);
    } else {
        int target = row + step;
        while (target >= m_model->rowCount() && m_model->canFetchAfter())
            m_model->fetchAfter();
        target = std::min(target, m_model->rowCount() - 1);
        if (target >= 0 && target != row)
            moveTo(target);
    }
}

bool LookupPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_view->viewport() && event->type() == QEvent::Wheel) {
        // The wheel scrolls the whole table, as the scroll bar does.
        QApplication::sendEvent(m_scrollBar, event);
        return true;
    }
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
        emit typed(key);
        return true;
    default:
        break;
    }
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
