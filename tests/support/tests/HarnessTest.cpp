/*
 * Checks that the tests run on Qt's offscreen platform with test-mode standard paths.
 */
#include <QGuiApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

TEST(Harness, RunsOffscreenInTestFolders)
{
    EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
    EXPECT_TRUE(QStandardPaths::isTestModeEnabled());
}
