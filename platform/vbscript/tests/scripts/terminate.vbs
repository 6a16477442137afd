' Class_Terminate and freeing objects: when the last reference goes, in what order, and lists
' of objects long enough to exhaust the native stack were they freed one inside another.

Dim trail: trail = ""
Class Traced
    Public tag, left, right
    Private Sub Class_Terminate()
        trail = trail & tag
    End Sub
End Class

Function Make(tag)
    Set Make = New Traced
    Make.tag = tag
End Function

' A tree: each object's fields are let go in order, what a field held before the next field.
Dim root: Set root = Make("a")
Set root.left = Make("b")
Set root.left.left = Make("c")
Set root.left.right = Make("d")
Set root.right = Make("e")
root.right.left = Array(Make("f"), Make("g"))
Set root = Nothing
Check trail = "abcdefg", "a tree goes depth first, in field order: " & trail

' Freed as a procedure's locals when it returns.
trail = ""
Sub Locals()
    Dim one: Set one = Make("1")
    Set implicit = Make("2")
End Sub
Locals
Check Len(trail) = 2, "a procedure's locals are freed when it returns: " & trail

' A list of a million objects, each holding the next.
Class Node
    Public nxt, payload
End Class
Dim head, n, i
Set head = Nothing
For i = 1 To 1000000
    Set n = New Node
    Set n.nxt = head
    Set head = n
Next
Set n = Nothing
Set head = Nothing
Check True, "a list of a million objects is freed"

' The same through arrays in between.
For i = 1 To 200000
    Set n = New Node
    n.payload = Array(head, i)
    Set head = n
Next
Set n = Nothing
head = Empty
Check True, "a list of objects held through arrays is freed"

' A Class_Terminate that frees another long list while a list is being freed.
Dim freedInside: freedInside = 0
Class Owner
    Public list, nxt
    Private Sub Class_Terminate()
        Set list = Nothing
        freedInside = freedInside + 1
    End Sub
End Class
Function LongList(count)
    Dim h, k, m
    Set h = Nothing
    For k = 1 To count
        Set m = New Node
        Set m.nxt = h
        Set h = m
    Next
    Set LongList = h
End Function
Set head = Nothing
For i = 1 To 3
    Set n = New Owner
    Set n.list = LongList(100000)
    Set n.nxt = head
    Set head = n
Next
Set n = Nothing
Set head = Nothing
Check freedInside = 3, "a Class_Terminate freeing a long list while another is freed"


' A Class_Terminate that lets go of the object whose member is running: the call keeps it
' until the member returns.
Dim box, boxFreed
Class Dropper
    Private Sub Class_Terminate()
        Set box = Nothing
        boxFreed = boxFreed + 1
    End Sub
End Class
Set box = CreateObject("Scripting.Dictionary")
box.Add "k", New Dropper
box.Add "j", 2
box.Remove "k"
Check boxFreed = 1 And box Is Nothing, "a dictionary freed by the item its Remove releases"
Set box = CreateObject("Scripting.Dictionary")
Set box("k") = New Dropper
box.RemoveAll
Check boxFreed = 2 And box Is Nothing, "a dictionary freed by an item its RemoveAll releases"
