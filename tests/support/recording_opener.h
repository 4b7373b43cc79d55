#pragma once

#include "common/desktop_opener.h"

#include <QUrl>

#include <vector>

namespace korvane::test {

// Records what the desktop would open instead of opening it; `answer` says whether a program
// took it.
class RecordingOpener final : public iDesktopOpener
{
public:
    std::vector<QUrl> opened;
    bool answer = true;
    bool open(const QUrl &target) override
    {
        opened.push_back(target);
        return answer;
    }
};

} // namespace korvane::test
