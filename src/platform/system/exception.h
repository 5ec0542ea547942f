#pragma once
// Base of every exception the platform raises. Each carries the message shown to the user and the
// class name that the host-facing warning names ("An " + className() + " occured in ...").

#include <QByteArray>
#include <QString>
#include <exception>

namespace sys {

class Exception : public std::exception {
public:
    explicit Exception(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }
    virtual const char* className() const noexcept { return "Exception"; }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A text that is not a number where a number was asked for.
class EConvertError : public Exception {
public:
    using Exception::Exception;
    const char* className() const noexcept override { return "EConvertError"; }
};

// Class name of an exception caught as std::exception: the platform's own name, else "Exception".
inline const char* classNameOf(const std::exception& e) noexcept {
    if (auto* own = dynamic_cast<const Exception*>(&e))
        return own->className();
    return "Exception";
}

} // namespace sys
