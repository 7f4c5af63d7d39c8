#pragma once
// Records the message boxes and folder dialogs a test runs into and answers
// them from a queue (default: OK / Yes, and a cancelled folder dialog).

#include "framework/uiprompt.h"

#include <QList>

struct Prompts
{
    QList<UiPromptRequest> asked;
    QList<UiPromptAnswer> answers;
    ScopedUiPromptHandler handler{[this](const UiPromptRequest &r) {
        asked.append(r);
        if (!answers.isEmpty())
            return answers.takeFirst();
        UiPromptAnswer a;
        a.button = r.kind == UiPromptRequest::Question ? QMessageBox::Yes : QMessageBox::Ok;
        return a;
    }};

    void answerFolder(const QString &path)
    {
        UiPromptAnswer a;
        a.path = path;
        answers.append(a);
    }
    void answerButton(QMessageBox::StandardButton b)
    {
        UiPromptAnswer a;
        a.button = b;
        answers.append(a);
    }
    int count(UiPromptRequest::Kind kind) const
    {
        int n = 0;
        for (const UiPromptRequest &r : asked)
            n += r.kind == kind;
        return n;
    }
    bool saw(const QString &textPart) const
    {
        for (const UiPromptRequest &r : asked)
            if (r.text.contains(textPart) || r.title.contains(textPart))
                return true;
        return false;
    }
};
