#pragma once
// Answers the program's prompts in tests and records what was asked: answers
// queued with answerButton/answerFolder first, then file dialogs get
// `nextPath` (empty: cancelled), questions Yes and messages OK.

#include "framework/uiprompt.h"

#include <QList>
#include <QStringList>
#include <functional>

class PromptRecorder
{
public:
    PromptRecorder()
        : m_scope([this](const UiPromptRequest &r) {
              asked << r;
              if (onAsk)
                  onAsk(r);
              if (!answers.isEmpty())
                  return answers.takeFirst();
              UiPromptAnswer a;
              if (r.kind == UiPromptRequest::SaveFile || r.kind == UiPromptRequest::OpenFile ||
                  r.kind == UiPromptRequest::ExistingDirectory)
                  a.path = nextPath;
              a.button = r.kind == UiPromptRequest::Question ? QMessageBox::Yes : QMessageBox::Ok;
              return a;
          })
    {
    }

    // Messages shown (not file dialogs), as "title: text".
    QStringList messages() const
    {
        QStringList m;
        for (const UiPromptRequest &r : asked)
            if (r.kind <= UiPromptRequest::Question)
                m << r.title + ": " + r.text;
        return m;
    }
    // The text of every request, file dialogs included.
    QStringList texts() const
    {
        QStringList t;
        for (const UiPromptRequest &r : asked)
            t << r.text;
        return t;
    }
    int count(UiPromptRequest::Kind kind) const
    {
        int n = 0;
        for (const UiPromptRequest &r : asked)
            n += r.kind == kind;
        return n;
    }
    // Whether a title or text held `textPart`.
    bool saw(const QString &textPart) const
    {
        for (const UiPromptRequest &r : asked)
            if (r.text.contains(textPart) || r.title.contains(textPart))
                return true;
        return false;
    }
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

    QString nextPath; // the name a file dialog answers; empty = cancelled
    // Called with each request before it is answered, to look at the screen then.
    std::function<void(const UiPromptRequest &)> onAsk;
    QList<UiPromptRequest> asked;
    QList<UiPromptAnswer> answers;

private:
    ScopedUiPromptHandler m_scope;
};
