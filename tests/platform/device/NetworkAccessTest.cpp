/*
 * Runs a helper program and judges it by how it ends, within a minute and with code 0, since a
 * crash on the way out shows only from outside the process.
 */
#include "platform/device/NetworkAccess.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

TEST(NetworkAccess, AManagerGoesBeforeTheApplicationWithTheRequestsItHasJustStarted)
{
    QProcess program;
    program.start(QStringLiteral(OVL_REQUEST_AT_EXIT));
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

} // namespace
