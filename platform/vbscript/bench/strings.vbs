' String work: 10^4 lines of 100 numbered pieces, each line built by appending, then searched
' and cut.
Function Work
    Dim total, line, i, j
    total = 0
    For i = 1 To 10000
        line = ""
        For j = 1 To 100
            line = line & "x" & (i * j) & ","
        Next
        total = total + Len(line) + InStr(line, "x" & (i * 7) & ",") + Len(Mid(line, 50, 20))
    Next
    Work = total
End Function
Result Work
