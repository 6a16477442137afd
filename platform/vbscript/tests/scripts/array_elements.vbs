' Reading array elements: whole-number indices, indices of other kinds converted, every
' dimension checked against its bounds, and the error the original names when one is wrong.

Dim m(2, 3), v(4), i, j, k
For i = 0 To 2
    For j = 0 To 3
        m(i, j) = i * 10 + j
    Next
Next
For k = 0 To 4
    v(k) = "v" & k
Next
Check m(2, 3) = 23 And m(0, 0) = 0 And m(1, 2) = 12, "two dimensions, first index slowest"
Check v(4) = "v4" And v(0) = "v0", "one dimension"
Check m(1.6, "2") = 22 And v(CByte(3)) = "v3", "indices of other kinds, rounded"

Function Fails(text)
    On Error Resume Next
    Dim value
    value = Eval(text)
    Fails = Err.Number
End Function
Dim cases, c
cases = Array( _
    Array("v(5)", 9), Array("v(-1)", 9), Array("m(3, 0)", 9), Array("m(0, 4)", 9), _
    Array("m(1)", 9), Array("m(1, 1, 1)", 9), Array("v(""x"")", 13), Array("m(7, ""x"")", 13), _
    Array("v(2147483648)", 9))
For Each c In cases
    Check Fails(c(0)) = c(1), c(0) & " fails with " & c(1)
Next

Sub Reads(a)
    Check a(1, 1) = 11, "an array passed by reference"
End Sub
Reads m
Dim nested
nested = Array(Array(1, 2), Array(3, 4))
Check nested(1)(0) = 3, "an element of an element"

' Elements of arrays in every kind of variable, read and written with several whole-number
' subscripts (values or references), and the errors of wrong ones, which the statement itself
' raises (not Eval).
Class Grid
    Public cells(1, 2)
    Function Fill()
        Dim r, s
        For r = 0 To 1
            For s = 0 To 2
                cells(r, s) = r & s
            Next
        Next
        Fill = cells(1, 2) & cells(0, 1)
    End Function
End Class
Dim board
Set board = New Grid
Check board.Fill() = "1201", "a field's elements written and read"
Sub AtReference(row, col, expected)
    Check m(row, col) = expected, "subscripts passed by reference"
    m(row, col) = m(row, col) + 100
End Sub
i = 2
j = 1
AtReference i, j, 21
Check m(2, 1) = 121, "an element written with subscripts passed by reference"
Function LocalGrid()
    Dim g(2, 2, 1), p, q
    Set g(1, 2, 0) = board
    g(2, 2, 1) = "text"
    p = 2
    LocalGrid = g(1, p, 0).cells(1, 2) & g(p, p, 1) & IsEmpty(g(0, 0, 0))
End Function
Check LocalGrid() = "12textTrue", "a local of three dimensions holding an object and a string"
Function WriteFails(row, col)
    On Error Resume Next
    Dim g(1, 1)
    g(row, col) = 1
    m(row, col) = 1
    WriteFails = Err.Number
End Function
Function ReadFails(row, col)
    On Error Resume Next
    Dim g(1, 1), value
    value = g(row, col)
    ReadFails = Err.Number
End Function
Function GlobalReadFails(row, col)
    On Error Resume Next
    Dim value
    value = m(row, col)
    GlobalReadFails = Err.Number
End Function
cases = Array(Array(2, 0, 9), Array(0, -1, 9), Array(Null, 0, 13), Array(0, "x", 13), _
              Array(1, 32768, 9), Array(1.5, 0, 9))
For Each c In cases
    Check WriteFails(c(0), c(1)) = c(2), "writing (" & c(0) & ", " & c(1) & ") fails with " & c(2)
    Check ReadFails(c(0), c(1)) = c(2), "reading (" & c(0) & ", " & c(1) & ") fails with " & c(2)
Next
Check GlobalReadFails(3, 0) = 9 And GlobalReadFails(0, Null) = 13, "a global's element out of range or Null"
