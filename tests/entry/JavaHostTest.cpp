#include "services/AppInfo.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <optional>

using namespace testing;

namespace {

const auto logsTheFailure = ContainsRegex("Classes/platform/android/NativeBridge function:executeNative_share line:");

/// Runs Host.java in a real virtual machine, which checks every JNI call.
class JavaHostTest : public Test {
protected:
    /// `activityBody` is the inside of the host's activity class; without it there is no such class.
    /// Returns all that the host and the game printed.
    std::string runHost(const std::optional<std::string>& activityBody) {
        const std::string classes = quoted(folder.path);
        run(quoted(JAVAC) + " -d " + classes + " " + quoted(HOST_SOURCE) +
            (activityBody ? " " + quoted(writeActivity(*activityBody)) : ""));
        const std::string output = run("ENGINE_DEBUG_LOG=1 " + quoted(JAVA) + " -Xcheck:jni -cp " + classes + " Host " +
                                       quoted(GAME_LIBRARY) + " " + quoted(GLUE_LIBRARY) + " " + quoted(BAKED_ASSETS));
        EXPECT_THAT(output, AllOf(HasSubstr("launched: true"), HasSubstr("host goes on"), Not(HasSubstr("WARNING"))));
        return output;
    }

private:
    static std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

    static std::string run(const std::string& command) {
        std::string output;
        FILE* pipe = popen((command + " 2>&1").c_str(), "r");
        for (int byte; (byte = std::fgetc(pipe)) != EOF;)
            output += static_cast<char>(byte);
        EXPECT_EQ(pclose(pipe), 0) << command << "\n" << output;
        return output;
    }

    /// The class's name is a build setting, so its source cannot be a fixed file.
    std::filesystem::path writeActivity(const std::string& body) const {
        const std::filesystem::path className = HOST_ACTIVITY_CLASS;
        std::string package = className.parent_path();
        std::ranges::replace(package, '/', '.');
        const std::string name = className.filename();
        return folder.write(name + ".java", "package " + package + "; public class " + name + " {" + body + "}");
    }

    TemporaryFolder folder;
};

} // namespace

TEST_F(JavaHostTest, LoadsTheGameAndReceivesTheShareCall) {
    const auto output = runHost(R"(static void callShare() { System.out.println("share dialog"); })");
    EXPECT_THAT(output, AllOf(ContainsRegex("main.*creating the application"), HasSubstr("share dialog")));
    EXPECT_THAT(output, Not(logsTheFailure));
}

TEST_F(JavaHostTest, MissingMethodIsOnlyLogged) { EXPECT_THAT(runHost(""), logsTheFailure); }

TEST_F(JavaHostTest, MissingClassIsOnlyLogged) { EXPECT_THAT(runHost(std::nullopt), logsTheFailure); }

TEST_F(JavaHostTest, MethodThatThrowsIsOnlyLogged) {
    EXPECT_THAT(runHost("static void callShare() { throw new IllegalStateException(); }"), logsTheFailure);
}
