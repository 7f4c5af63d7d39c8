#pragma once
// Answers the program's prompts in tests and records what was asked.

#include "framework/uiprompt.h"

#include <QList>

class PromptRecorder
{
public:
    PromptRecorder()
        : m_scope([this](const UiPromptRequest &r) {
              requests << r;
              UiPromptAnswer a;
              if (r.kind == UiPromptRequest::SaveFile || r.kind == UiPromptRequest::OpenFile ||
                  r.kind == UiPromptRequest::ExistingDirectory)
                  a.path = nextPath;
              return a;
          })
    {
    }

    // Messages shown (not file dialogs), as "title: text".
    QStringList messages() const
    {
        QStringList m;
        for (const UiPromptRequest &r : requests)
            if (r.kind <= UiPromptRequest::Question)
                m << r.title + ": " + r.text;
        return m;
    }
    int count(UiPromptRequest::Kind kind) const
    {
        int n = 0;
        for (const UiPromptRequest &r : requests)
            n += r.kind == kind;
        return n;
    }

    QString nextPath; // the name a file dialog answers; empty = cancelled
    QList<UiPromptRequest> requests;

private:
    ScopedUiPromptHandler m_scope;
};
