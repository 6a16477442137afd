#pragma once
// Colours of VBScript in the program editor: keywords, quoted strings (a doubled quote stays
// inside) and comments, from a quote or Rem to the end of the line.

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class CVbsHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    explicit CVbsHighlighter(QTextDocument* document);

    static bool IsKeyword(QStringView word);

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextCharFormat keyword_;
    QTextCharFormat string_;
    QTextCharFormat comment_;
};
