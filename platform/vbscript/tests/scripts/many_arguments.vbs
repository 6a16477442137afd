' Calls with more arguments than a byte counts, in every form a call takes: procedures,
' statements with and without Call, Eval and Execute, methods, properties and default members
' of objects, built-ins. A call takes up to 65,535 arguments; an array keeps its 60 dimensions.

' "p1, p2, ..." or "1, 2, ...": the names or numbers from `first` to `last`.
Function List(prefix, first, last)
    Dim parts(), i
    ReDim parts(last - first)
    For i = first To last
        parts(i - first) = prefix & i
    Next
    List = Join(parts, ", ")
End Function

Function ErrorOf(code)
    On Error Resume Next
    Execute code
    ErrorOf = Err.Number
End Function

Dim params: params = List("p", 1, 300)
Dim values: values = List("", 1, 300)
Dim kept, stored

ExecuteGlobal "Function Ends(" & params & "): Ends = p1 & "" "" & p150 & "" "" & p300: End Function"
ExecuteGlobal "Sub Keep(" & params & "): kept = p1 & "" "" & p300: p300 = ""changed"": End Sub"
ExecuteGlobal "Function Inner(): Inner = Ends(" & values & "): End Function"

' ---- procedures ----
Check Eval("Ends(" & values & ")") = "1 150 300", "a Function of 300 parameters, in order"
Execute "Keep " & values
Check kept = "1 300", "a Sub called as a statement without parentheses"
kept = Empty
Execute "Call Keep(" & values & ")"
Check kept = "1 300", "Call of a Sub"
Check Inner() = "1 150 300", "a call inside a procedure"
Dim last: last = 300
Execute "Keep " & List("", 1, 299) & ", last"
Check last = "changed", "the 300th argument passed ByRef"
Dim cells(0): cells(0) = 300
Execute "Keep " & List("", 1, 299) & ", cells(0)"
Check cells(0) = "changed", "an array element as the 300th argument is written back"
Check ErrorOf("x = Ends(" & List("", 1, 299) & ")") = 450, "299 arguments for 300 parameters"

' ---- built-ins ----
Dim made: made = Eval("Array(" & values & ")")
Check UBound(made) = 299 And made(299) = 300, "Array of 300 values"
Check ErrorOf("x = Len(" & values & ")") = 450, "a built-in of one argument given 300"

' ---- objects ----
ExecuteGlobal "Class Wide" & vbLf & _
    "Public Function Sum(" & params & "): Sum = p1 + p300: End Function" & vbLf & _
    "Public Function Own(): Own = Sum(" & values & "): End Function" & vbLf & _
    "Public Property Let Cell(" & params & ", v): stored = p300 & v: End Property" & vbLf & _
    "Public Property Get Cell(" & params & "): Cell = stored & p1: End Property" & vbLf & _
    "Public Sub SetOwn(): Cell(" & values & ") = ""own"": End Sub" & vbLf & _
    "Public Default Function Span(" & params & "): Span = p300 - p1: End Function" & vbLf & _
    "End Class"
Dim o: Set o = New Wide
Check Eval("o.Sum(" & values & ")") = 301, "a method of an object"
Check o.Own() = 301, "a method calling another of its class"
Check ErrorOf("o.Sum " & values) = 0, "a method called as a statement"
Execute "o.Cell(" & values & ") = ""x"""
Check stored = "300x", "a Property Let with 300 indices"
Check Eval("o.Cell(" & values & ")") = "300x1", "a Property Get with 300 indices"
o.SetOwn
Check stored = "300own", "a Property Let of the own class"
Check Eval("o(" & values & ")") = 299, "the default member through the object's IDispatch"
Check Eval("(o)(" & values & ")") = 299, "the default member of a value in parentheses"
ExecuteGlobal "Function SpanOf(w): Dim held: Set held = w: SpanOf = held(" & values & "): End Function"
Check SpanOf(o) = 299, "the default member of a local"

' An object of another library: the call reaches it, which counts the arguments.
Dim d: Set d = CreateObject("Scripting.Dictionary")
Check ErrorOf("d.Add " & values) = 450, "a Dictionary's Add given 300 arguments"

' ---- arrays keep their dimensions ----
Dim grid(1)
Check ErrorOf("x = grid(" & List("", 1, 61) & ")") = 9, "61 subscripts"
Check ErrorOf("x = grid(" & values & ")") = 9, "300 subscripts"
Check ErrorOf("grid(" & values & ") = 1") = 9, "300 subscripts stored to"

' ---- the limit ----
Dim most: most = List("", 1, 65535)
made = Eval("Array(" & most & ")")
Check UBound(made) = 65534 And made(65534) = 65535, "Array of 65,535 values in one call"
Dim ran
Check ErrorOf("ran = True: x = Ends(" & most & ")") = 450 And ran, _
    "65,535 arguments for 300 parameters: the call runs and fails"
ran = False
Check ErrorOf("ran = True: x = Ends(" & most & ", 0)") = 450 And Not ran, _
    "65,536 arguments: a compile error, nothing runs"
Check ErrorOf("ran = True: Keep " & most & ", 0") = 450 And Not ran, _
    "65,536 arguments of a statement call"
Check ErrorOf("Sub Wider(" & List("p", 1, 65536) & "): End Sub") = 450, _
    "a Sub of more parameters than a call passes"
made = Eval("Array(" & most & ", 65536, 65537)")
Check UBound(made) = 65536 And made(65536) = 65537, "Array takes more values than a call"
