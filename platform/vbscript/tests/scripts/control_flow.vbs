' Control flow: If, Select Case, the loops and Exit, With.

Function Sign(n)
    If n < 0 Then
        Sign = "negative"
    ElseIf n = 0 Then
        Sign = "zero"
    Else
        Sign = "positive"
    End If
End Function
Check Sign(-2) = "negative" And Sign(0) = "zero" And Sign(3) = "positive", "If ElseIf Else"

Dim r
If 1 = 1 Then r = "yes" Else r = "no"
Check r = "yes", "single-line If"
If 1 = 2 Then r = "yes" Else r = "no" : r = r & "!"
Check r = "no!", "single-line Else takes the rest of the line"
If Null Then r = "null" Else r = "not null"
Check r = "not null", "Null is not True"

Function Kind(v)
    Select Case v
        Case 1, 2, 3
            Kind = "small"
        Case 4 To 9
            Kind = "medium"
        Case "x"
            Kind = "letter"
        Case Is >= 10
            Kind = "large"
        Case Else
            Kind = "other"
    End Select
End Function
Check Kind(2) = "small", "Case list"
Check Kind(7) = "medium", "Case range"
Check Kind(50) = "large", "Case Is"
Check Kind("x") = "letter", "Case text"
Check Kind("y") = "large", "a string is greater than any number"
Check Kind(-1) = "other", "Case Else"

Dim i, j, total
total = 0
For i = 1 To 10
    total = total + i
Next
Check total = 55 And i = 11, "For"
total = 0
For i = 10 To 1 Step -3
    total = total + i
Next
Check total = 22, "For with a negative step"
total = 0
For i = 0 To 1 Step 0.5
    total = total + 1
Next
Check total = 3, "For with a fractional step"
total = 0
For i = 1 To 5
    For j = 1 To 5
        If j > i Then Exit For
        total = total + 1
    Next
Next
Check total = 15, "nested For with Exit For"

Dim items(4), item
For i = 0 To 4
    items(i) = i * i
Next
total = 0
For Each item In items
    total = total + item
Next
Check total = 30, "For Each over an array"
total = 0
For Each item In Array("a", "b", "c")
    total = total + 1
Next
Check total = 3, "For Each over Array()"

i = 0
Do While i < 10
    i = i + 3
Loop
Check i = 12, "Do While"
i = 0
Do Until i >= 10
    i = i + 4
Loop
Check i = 12, "Do Until"
i = 100
Do
    i = i + 1
Loop While i < 10
Check i = 101, "Loop While runs the body once"
i = 0
Do
    i = i + 1
    If i = 7 Then Exit Do
Loop
Check i = 7, "Exit Do"
i = 1
While i < 1000
    i = i * 2
Wend
Check i = 1024, "While Wend"

Class Point
    Public X, Y
End Class
Dim p
Set p = New Point
With p
    .X = 3
    .Y = .X * 2
End With
Check p.X = 3 And p.Y = 6, "With"

' For loops on Double counters and steps, at script level and in a procedure: the counter's
' subtype, the count of turns, the value left after the loop, and an overflowing step.
Dim x, turns, trace
Function LocalLoop(first, last, by)
    Dim y, n, seen
    n = 0
    For y = first To last Step by
        n = n + 1
        seen = seen & y & " "
    Next
    LocalLoop = n & ":" & seen & "| " & y & " " & TypeName(y)
End Function
Function GlobalLoop(first, last, by)
    turns = 0
    trace = ""
    For x = first To last Step by
        turns = turns + 1
        trace = trace & x & " "
    Next
    GlobalLoop = turns & ":" & trace & "| " & x & " " & TypeName(x)
End Function
Dim loops, l
loops = Array( _
    Array(0, 1, 0.25, "5:0 0.25 0.5 0.75 1 | 1.25 Double"), _
    Array(1, 2, 0.5, "3:1 1.5 2 | 2.5 Double"), _
    Array(1.5, 3, 1, "2:1.5 2.5 | 3.5 Double"), _
    Array(1, 0, -0.5, "3:1 0.5 0 | -0.5 Double"), _
    Array(0.1, 0.35, 0.1, "3:0.1 0.2 0.3 | 0.4 Double"), _
    Array(1, 3, 1, "3:1 2 3 | 4 Integer"), _
    Array(1, 10.5, 4, "3:1 5 9 | 13 Integer"), _
    Array(2, 1, 0.5, "0:| 2 Integer"))
For Each l In loops
    Check LocalLoop(l(0), l(1), l(2)) = l(3), "a local loop from " & l(0) & " to " & l(1) & " by " & l(2)
    Check GlobalLoop(l(0), l(1), l(2)) = l(3), "a global loop from " & l(0) & " to " & l(1) & " by " & l(2)
Next
Function Overflows()
    On Error Resume Next
    Dim z, n
    For z = 1E308 To 1.7E308 Step 1E308
        n = n + 1
    Next
    Overflows = n & " " & Err.Number & " " & z
End Function
Check Overflows() = "1 6 1E+308", "a step past the largest Double"
On Error Resume Next
turns = 0
For x = 1E308 To 1.7E308 Step 1E308
    turns = turns + 1
Next
Check turns = 1 And Err.Number = 6 And x = 1E+308, "a global step past the largest Double"
On Error GoTo 0
