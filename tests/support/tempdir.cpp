/*
 * Makes a temporary directory and joins names onto its path, failing the test without one.
 */
#include "tempdir.h"

#include <gtest/gtest.h>

namespace testsupport {

// m_dir must stay declared before m_path, which is initialised from it.
TempDir::TempDir() : m_path(m_dir.path()) {
    if (!m_dir.isValid())
        ADD_FAILURE() << "cannot create a temporary directory";
}

QString TempDir::file(const QString& name) const { return m_path + "/" + name; }

} // namespace testsupport
