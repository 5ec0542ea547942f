#pragma once
// FieldDataLink: the tie between one data-aware control and a data source (and, for controls that
// show a field, a field name). It relays the source's notifications to the control and offers the
// checks every control needs before it takes typing.

#include <QObject>
#include <QPointer>
#include <QString>
#include <Qt>
#include <functional>

namespace db {
class DataSource;
class Field;
class Table;
} // namespace db

namespace ui {

class FieldDataLink : public QObject {
    Q_OBJECT
public:
    explicit FieldDataLink(QObject* parent = nullptr);

    // The source is not owned; the link forgets it when it is destroyed.
    void setDataSource(db::DataSource* source);
    db::DataSource* dataSource() const;
    // Empty for a control bound to the whole row (a navigator, a look-up list's source).
    void setFieldName(const QString& name);
    const QString& fieldName() const { return m_fieldName; }

    // Run on every change that may alter what the control shows: the row moved or was reloaded, the
    // bound field changed (every field when no field name is set), the table changed state.
    void setOnChange(std::function<void()> handler) { m_onChange = std::move(handler); }
    // Run before the table posts or leaves the row: the control writes its pending text. An exception
    // thrown here reaches the table operation that asked (and so its caller's error box).
    void setOnUpdateData(std::function<void()> handler) { m_onUpdateData = std::move(handler); }

    // nullptr without a data source or without a table behind it.
    db::Table* table() const;
    // The table is open.
    bool active() const;
    // nullptr unless the table is open and has a field of that name (looked up on each call, since
    // field objects may come and go with open and close).
    db::Field* field() const;
    // The table is in edit or insert state.
    bool editing() const;
    // The table is open and writable and (when a field name is set) the field exists.
    bool canModify() const;
    // Puts the table into edit for typing (the data source's auto edit). True when it is in edit or
    // insert state afterwards; false when the table cannot be modified, auto edit is off, or starting
    // the edit failed (that failure is shown in the standard error box).
    bool edit();

    // Writes text, as the field's editText shows it, into the field when the field exists and the
    // table is in edit or insert state; false, writing nothing, otherwise. A refusal of the field
    // (a conversion error) is thrown.
    bool write(const QString& text) const;
    // The length limit of a line edit showing the field: a text field's size; else otherLimit when
    // it is positive; else none (QLineEdit's own maximum).
    int maxLength(int otherLimit = 0) const;
    // A control hands its pending text to the row when the focus moves to another control of the
    // window, not when a message box (ActiveWindowFocusReason) or a menu (PopupFocusReason) takes it.
    static bool handsOverOnFocusOut(Qt::FocusReason reason) {
        return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    }

private:
    void changed(db::Field* field);

    QPointer<db::DataSource> m_source;
    QString m_fieldName;
    std::function<void()> m_onChange;
    std::function<void()> m_onUpdateData;
    QMetaObject::Connection m_dataChanged;
    QMetaObject::Connection m_stateChanged;
    QMetaObject::Connection m_updateData;
};

} // namespace ui
