<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>kantenfuchs::Core</name>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Keine Wege: Die Verbindungen liegen in %1 getrennten Teilen (%2). Ein Weg über alle Verbindungen kommt von keinem Teil in einen anderen.</source>
        <translation>No walks: the connections lie in %1 separate parts (%2). A walk over every connection cannot get from one part to another.</translation>
    </message>
    <message>
        <source>Keine Wege: %1 Punkte haben ungeraden Grad (%2). Ein Weg über alle Verbindungen braucht 0 oder 2 solche Punkte.</source>
        <translation>No walks: %1 points have odd degree (%2). A walk over every connection needs 0 or 2 such points.</translation>
    </message>
    <message>
        <source>Zwei Punkte haben ungeraden Grad (%1): Jeder Weg über alle Verbindungen beginnt an einem von ihnen und endet am anderen.</source>
        <translation>Two points have odd degree (%1): every walk over every connection starts at one of them and ends at the other.</translation>
    </message>
    <message>
        <source>Jeder Punkt hat geraden Grad: Jeder Weg über alle Verbindungen endet, wo er beginnt, und kann an jedem Punkt mit Verbindungen beginnen.</source>
        <translation>Every point has even degree: every walk over every connection ends where it starts, and can start at any point with connections.</translation>
    </message>
    <message>
        <source>Keine Wege: Punkt %1 hat keine Verbindung, also kommt kein Weg zu ihm.</source>
        <translation>No walks: point %1 has no connection, so no walk reaches it.</translation>
    </message>
    <message>
        <source>Keine Wege: Der Graph zerfällt in %1 Teile (%2). Ein Weg durch alle Punkte kommt von keinem Teil in einen anderen.</source>
        <translation>No walks: the graph falls into %1 parts (%2). A walk through every point cannot get from one part to another.</translation>
    </message>
    <message>
        <source>Keine Wege: %1 Punkte haben nur einen Nachbarn (%2). Ein Weg durch alle Punkte kann nur an zweien von ihnen beginnen oder enden.</source>
        <translation>No walks: %1 points have only one neighbour (%2). A walk through every point can start or end at only two of them.</translation>
    </message>
    <message>
        <source>Keine Wege: Ohne Punkt %1 zerfällt der Graph in %2 Teile. Ein Weg durch alle Punkte geht nur einmal durch %1 und verbindet so höchstens zwei davon.</source>
        <translation>No walks: without point %1 the graph falls into %2 parts. A walk through every point passes %1 only once, so it joins at most two of them.</translation>
    </message>
    <message>
        <source>Keine Wege: Kein Weg besucht jeden Punkt genau einmal; die Suche hat alle Möglichkeiten geprüft.</source>
        <translation>No walks: no walk visits every point exactly once; the search tried every possibility.</translation>
    </message>
    <message>
        <source>Punkte %1 haben nur einen Nachbarn: Jeder Weg durch alle Punkte beginnt an einem von ihnen und endet am anderen.</source>
        <translation>Points %1 have only one neighbour: every walk through every point starts at one of them and ends at the other.</translation>
    </message>
    <message>
        <source>Punkt %1 hat nur einen Nachbarn: Jeder Weg durch alle Punkte beginnt oder endet dort.</source>
        <translation>Point %1 has only one neighbour: every walk through every point starts or ends there.</translation>
    </message>
    <message>
        <source>Jeder gefundene Weg besucht alle %1 Punkte genau einmal.</source>
        <translation>Every walk found visits all %1 points exactly once.</translation>
    </message>
    <message>
        <source>Keine Wege: %2 ist von %1 aus nicht zu erreichen; %1 liegt im Teil %3.</source>
        <translation>No walks: %2 cannot be reached from %1; %1 lies in the part %3.</translation>
    </message>
    <message>
        <source>%2 ist von %1 aus zu erreichen; jeder Weg bleibt in ihrem Teil.</source>
        <translation>%2 can be reached from %1; every walk stays in their part.</translation>
    </message>
    <message>
        <source>Zeile kann nicht eingefügt werden</source>
        <translation>The line cannot be added</translation>
    </message>
    <message>
        <source>Legen sie vorerst Punkte und Verbindungen fest</source>
        <translation>Please set up points and connections first</translation>
    </message>
    <message>
        <source>Überprüfen sie ihre Verbindungen</source>
        <translation>Please check your connections</translation>
    </message>
    <message>
        <source>Rückwärts gegangen ist jeder Weg ein anderer der Liste: %1 = 2 · %2, die Hälfte beginnt an %3, die andere an %4.</source>
        <translation>Walked backwards, every walk is another walk of the list: %1 = 2 · %2, half of them start at %3, the other half at %4.</translation>
    </message>
    <message>
        <source>Jeder Rundweg kann mit jeder seiner %2 Verbindungen beginnen, in beide Richtungen: %1 = 2 · %2 · %3.</source>
        <translation>Every round trip can start with any of its %2 connections, in either direction: %1 = 2 · %2 · %3.</translation>
    </message>
    <message>
        <source>Rückwärts gegangen ist jeder Weg ein anderer der Liste: %1 = 2 · %2.</source>
        <translation>Walked backwards, every walk is another walk of the list: %1 = 2 · %2.</translation>
    </message>
    <message>
        <source>Sackgasse: Von %1 führt keine übrige Verbindung weg; die übrigen liegen bei %2.</source>
        <translation>Dead end: no connection left leads away from %1; the rest lie at %2.</translation>
    </message>
    <message>
        <source>Sackgasse: Die übrigen Verbindungen liegen in %1 getrennten Teilen (%2). Ein Weg kommt von keinem Teil in einen anderen.</source>
        <translation>Dead end: the connections left lie in %1 separate parts (%2). A walk cannot get from one part to another.</translation>
    </message>
    <message>
        <source>Sackgasse: In den übrigen Verbindungen haben %1 Punkte ungeraden Grad (%2). Ein Weg über alle übrigen Verbindungen braucht 0 oder 2 solche Punkte.</source>
        <translation>Dead end: in the connections left, %1 points have odd degree (%2). A walk over all the connections left needs 0 or 2 such points.</translation>
    </message>
    <message>
        <source>Sackgasse: In den übrigen Verbindungen haben zwei Punkte ungeraden Grad (%1). Ein Weg über alle übrigen Verbindungen beginnt an einem von ihnen, nicht an %2.</source>
        <translation>Dead end: in the connections left, two points have odd degree (%1). A walk over all the connections left starts at one of them, not at %2.</translation>
    </message>
    <message>
        <source>Sackgasse: Von %1 aus führt kein Weg über unbesuchte Punkte zu %2.</source>
        <translation>Dead end: no way through unvisited points leads from %1 to %2.</translation>
    </message>
    <message>
        <source>Sackgasse: Die unbesuchten Punkte zerfallen in %1 Teile (%2). Von %3 aus kommt ein Weg nur in einen davon und von dort in keinen anderen.</source>
        <translation>Dead end: the unvisited points fall into %1 parts (%2). From %3 a walk gets into only one of them, and from there into no other.</translation>
    </message>
    <message>
        <source>Sackgasse: %1 sind nur noch über je einen Nachbarn zu erreichen und dann nicht mehr zu verlassen. Ein Weg kann nur an einem von ihnen enden.</source>
        <translation>Dead end: %1 can now be reached only from one neighbour each and cannot be left again. A walk can end at only one of them.</translation>
    </message>
    <message>
        <source>Sackgasse: Kein Weg von hier besucht alle übrigen Punkte genau einmal; alle Möglichkeiten sind geprüft.</source>
        <translation>Dead end: no walk from here visits every point left exactly once; every possibility was tried.</translation>
    </message>
    <message>
        <source>%1 ist kein Punkt des Graphen.</source>
        <translation>%1 is no point of the graph.</translation>
    </message>
    <message>
        <source>Jeder Weg beginnt an a, an %1.</source>
        <translation>Every walk starts at a, at %1.</translation>
    </message>
    <message>
        <source>%1 ist keine Verbindung des Graphen.</source>
        <translation>%1 is no connection of the graph.</translation>
    </message>
    <message>
        <source>Verbindung %1 führt nicht von %2 weg.</source>
        <translation>Connection %1 does not lead away from %2.</translation>
    </message>
    <message>
        <source>Verbindung %1 ist schon gegangen.</source>
        <translation>Connection %1 has been walked already.</translation>
    </message>
    <message>
        <source>%1 ist schon besucht.</source>
        <translation>%1 has been visited already.</translation>
    </message>
    <message>
        <source>Der Weg ist an %1 schon am Ziel.</source>
        <translation>The walk has reached its end at %1 already.</translation>
    </message>
    <message>
        <source>Keine Verbindung führt von %1 zu %2.</source>
        <translation>No connection leads from %1 to %2.</translation>
    </message>
    <message>
        <source>Jede Verbindung von %1 zu %2 ist schon gegangen.</source>
        <translation>Every connection from %1 to %2 has been walked already.</translation>
    </message>
    <message>
        <source>Der Weg ist nicht fertig: Verbindung %1 fehlt noch.</source>
        <translation>The walk is not finished: connection %1 is still missing.</translation>
    </message>
    <message>
        <source>Der Weg ist nicht fertig: Die Verbindungen %1 fehlen noch.</source>
        <translation>The walk is not finished: connections %1 are still missing.</translation>
    </message>
    <message>
        <source>Der Weg ist nicht fertig: Punkt %1 fehlt noch.</source>
        <translation>The walk is not finished: point %1 is still missing.</translation>
    </message>
    <message>
        <source>Der Weg ist nicht fertig: Die Punkte %1 fehlen noch.</source>
        <translation>The walk is not finished: points %1 are still missing.</translation>
    </message>
    <message>
        <source>Der Weg ist nicht fertig: Er endet nicht an %1.</source>
        <translation>The walk is not finished: it does not end at %1.</translation>
    </message>
    <message>
        <source>Der Weg hat noch keinen Start.</source>
        <translation>The walk has no start yet.</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Start: %1</translation>
    </message>
    <message>
        <source>Schritt %1: %2</source>
        <translation>Step %1: %2</translation>
    </message>
    <message>
        <source>Verbindung %1 führt von %2 zu %2 zurück: Eine Verbindung braucht zwei verschiedene Punkte.</source>
        <translation>Connection %1 leads from %2 back to %2: a connection needs two different points.</translation>
    </message>
</context>
<context>
    <name>kantenfuchs::DrawnEdits</name>
    <message>
        <source>Höchstens %1 Punkte: Es gibt schon %1.</source>
        <translation>At most %1 points: there are %1 already.</translation>
    </message>
    <message>
        <source>Höchstens %1 Verbindungen: Es gibt schon %1.</source>
        <translation>At most %1 connections: there are %1 already.</translation>
    </message>
    <message>
        <source>Diesen Punkt gibt es nicht.</source>
        <translation>There is no such point.</translation>
    </message>
    <message>
        <source>Diese Verbindung gibt es nicht.</source>
        <translation>There is no such connection.</translation>
    </message>
    <message>
        <source>Eine Verbindung braucht zwei verschiedene Punkte.</source>
        <translation>A connection needs two different points.</translation>
    </message>
    <message>
        <source>Die Verbindung hat keine zwei Punkte als Enden.</source>
        <translation>The connection does not have two points as its ends.</translation>
    </message>
    <message>
        <source>Punkt hinzufügen</source>
        <translation>Add point</translation>
    </message>
    <message>
        <source>Punkt löschen</source>
        <translation>Delete point</translation>
    </message>
    <message>
        <source>Verbindung hinzufügen</source>
        <translation>Add connection</translation>
    </message>
    <message>
        <source>Verbindung löschen</source>
        <translation>Delete connection</translation>
    </message>
    <message>
        <source>Punkt umbenennen</source>
        <translation>Rename point</translation>
    </message>
    <message>
        <source>Länge ändern</source>
        <translation>Change length</translation>
    </message>
</context>
<context>
    <name>kantenfuchs::Examples</name>
    <message>
        <source>Haus vom Nikolaus</source>
        <translation>House of Nikolaus</translation>
    </message>
    <message>
        <source>Königsberger Brücken</source>
        <translation>Bridges of Königsberg</translation>
    </message>
    <message>
        <source>Petersen-Graph</source>
        <translation>Petersen graph</translation>
    </message>
    <message>
        <source>Raute (zwei ungerade Punkte)</source>
        <translation>Rhombus (two odd points)</translation>
    </message>
    <message>
        <source>Vollständiger Graph K5</source>
        <translation>Complete graph K5</translation>
    </message>
    <message>
        <source>Windmühle (drei Dreiecke an einem Punkt)</source>
        <translation>Windmill (three triangles at one point)</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Cube</translation>
    </message>
</context>
<context>
    <name>kantenfuchs::Files</name>
    <message>
        <source>Datei kann nicht geöffnet werden: %1</source>
        <translation>cannot open file: %1</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden: %1</source>
        <translation>cannot read file: %1</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden: Sie ist keine gewöhnliche Datei, sondern eine Pipe oder ein Gerät</source>
        <translation>cannot read file: it is no regular file, but a pipe or a device</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden: Sie ist größer als jede Graphdatei (%1 MiB)</source>
        <translation>cannot read file: it is larger than any graph file (%1 MiB)</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden: Sie ist größer als jede Graphdatei (%1 Bytes)</source>
        <translation>cannot read file: it is larger than any graph file (%1 bytes)</translation>
    </message>
    <message>
        <source>Mehr Punkte als erlaubt (höchstens %1)</source>
        <translation>more points than allowed (at most %1)</translation>
    </message>
    <message>
        <source>Mehr Verbindungen als erlaubt (höchstens %1)</source>
        <translation>more connections than allowed (at most %1)</translation>
    </message>
    <message>
        <source>Der Graph hat %1 Punkt; er braucht mindestens %2</source>
        <translation>the graph has %1 point; it needs at least %2</translation>
    </message>
    <message>
        <source>Der Graph hat %1 Punkte; er braucht mindestens %2</source>
        <translation>the graph has %1 points; it needs at least %2</translation>
    </message>
    <message>
        <source>Der Graph hat %1 Verbindung; er braucht mindestens %2</source>
        <translation>the graph has %1 connection; it needs at least %2</translation>
    </message>
    <message>
        <source>Der Graph hat %1 Verbindungen; er braucht mindestens %2</source>
        <translation>the graph has %1 connections; it needs at least %2</translation>
    </message>
    <message>
        <source>Die Länge %1 passt nicht in 32 Bit</source>
        <translation>the length %1 is beyond 32 bits</translation>
    </message>
    <message>
        <source>Erwartet wird &apos;connection FROM TO [LENGTH]&apos;</source>
        <translation>expected &apos;connection FROM TO [LENGTH]&apos;</translation>
    </message>
    <message>
        <source>FROM, TO und LENGTH müssen ganze Dezimalzahlen sein</source>
        <translation>FROM, TO and LENGTH must be decimal integers</translation>
    </message>
    <message>
        <source>Das Ende %1 ist kein Punkt</source>
        <translation>the end %1 names no point</translation>
    </message>
    <message>
        <source>Keine Graphdatei: Erwartet wird &apos;point NAME&apos; oder &apos;connection FROM TO [LENGTH]&apos;</source>
        <translation>not a graph file: expected &apos;point NAME&apos; or &apos;connection FROM TO [LENGTH]&apos;</translation>
    </message>
    <message>
        <source>Erwartet wird &apos;point NAME&apos; oder &apos;connection FROM TO [LENGTH]&apos;</source>
        <translation>expected &apos;point NAME&apos; or &apos;connection FROM TO [LENGTH]&apos;</translation>
    </message>
    <message>
        <source>Der Name von Punkt %1 enthält einen Zeilenumbruch, den der Graphtext nicht aufnehmen kann</source>
        <translation>the name of point %1 holds a line break, which the graph text cannot keep</translation>
    </message>
    <message>
        <source>Verbindung %1 hat ein Ende, das kein Punkt ist</source>
        <translation>connection %1 has an end that names no point</translation>
    </message>
    <message>
        <source>Die Länge %1 ist keine Zahl</source>
        <translation>the length %1 is not a number</translation>
    </message>
    <message>
        <source>Die Länge %1 ist keine ganze Zahl</source>
        <translation>the length %1 is not a whole number</translation>
    </message>
    <message>
        <source>Keine Graphdatei: Sie enthält weit mehr XML-Elemente als jede Graphdatei</source>
        <translation>not a graph file: it holds far more XML elements than any graph file</translation>
    </message>
    <message>
        <source>Fehlerhaftes XML: %1</source>
        <translation>broken XML: %1</translation>
    </message>
    <message>
        <source>Keine Graphdatei: Das Dokument ist &lt;%1&gt;, nicht &lt;graphml&gt;</source>
        <translation>not a graph file: the document is &lt;%1&gt;, not &lt;graphml&gt;</translation>
    </message>
    <message>
        <source>Keine Graphdatei: Sie enthält kein &lt;graph&gt;</source>
        <translation>not a graph file: it holds no &lt;graph&gt;</translation>
    </message>
    <message>
        <source>Ein Knoten ohne id</source>
        <translation>a node without an id</translation>
    </message>
    <message>
        <source>Ein zweiter Knoten mit der id %1</source>
        <translation>a second node with the id %1</translation>
    </message>
    <message>
        <source>Das Ende %1 der Kante ist kein Punkt</source>
        <translation>the edge&apos;s end %1 names no point</translation>
    </message>
    <message>
        <source>Der Titel enthält ein Steuerzeichen, das GraphML nicht aufnehmen kann</source>
        <translation>the title holds a control character, which GraphML cannot keep</translation>
    </message>
    <message>
        <source>Der Name von Punkt %1 enthält ein Steuerzeichen, das GraphML nicht aufnehmen kann</source>
        <translation>the name of point %1 holds a control character, which GraphML cannot keep</translation>
    </message>
    <message>
        <source>Verbindung %1 hat ein offenes Ende, das GraphML nicht ausdrücken kann; speichern Sie den Graphen als Graphtext (.kfg), der es behält</source>
        <translation>connection %1 has an unset end, which GraphML cannot express; save the graph as graph text (.kfg), which keeps it</translation>
    </message>
    <message>
        <source>Datei kann nicht geschrieben werden: %1</source>
        <translation>cannot write file: %1</translation>
    </message>
    <message>
        <source>Datei kann nicht geschrieben werden: Sie ist keine gewöhnliche Datei</source>
        <translation>cannot write file: it is no regular file</translation>
    </message>
    <message>
        <source>Datei kann nicht geschrieben werden: Sie hat %1 Namen (harte Links), und eine neue Datei würde sie trennen; speichern Sie sie unter einem anderen Namen</source>
        <translation>cannot write file: it has %1 names (hard links), and a new file would part them; save it under another name</translation>
    </message>
</context>
<context>
    <name>kantenfuchs::MessageBoxes</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>kantenfuchs::PictureExport</name>
    <message>
        <source>%1: Datei kann nicht geschrieben werden: Das Bild ließ sich nicht erzeugen</source>
        <translation>%1: cannot write file: the picture could not be made</translation>
    </message>
    <message>
        <source>%1: Ein Bild wird als .png oder .svg geschrieben</source>
        <translation>%1: a picture is written as .png or .svg</translation>
    </message>
    <message>
        <source>Drucken nicht möglich: Der Drucker ließ sich nicht starten</source>
        <translation>Cannot print: the printer could not be started</translation>
    </message>
</context>
<context>
    <name>kantenfuchs::SolveEstimate</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 Tage</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>etwa %1 % durchsucht, noch etwa %2</source>
        <translation>about %1% searched, about %2 left</translation>
    </message>
</context>
<context>
    <name>kantenfuchs::SolveProgress</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Gefundene Wege: %1
Startpunkt: %2
Zeit: %3 s</source>
        <translation>Walks found: %1
Start point: %2
Time: %3 s</translation>
    </message>
    <message>
        <source>Fortschritt: %1</source>
        <translation>Progress: %1</translation>
    </message>
</context>
<context>
    <name>kantenfuchs::TAnswerPanel</name>
    <message>
        <source>Alle Kanten ablaufen</source>
        <translation>Walk every connection</translation>
    </message>
    <message>
        <source>Alle Punkte ablaufen</source>
        <translation>Visit every point</translation>
    </message>
    <message>
        <source>Kürzester Weg von a nach b</source>
        <translation>Shortest walk from a to b</translation>
    </message>
    <message>
        <source>Lösen</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Möglichkeiten</source>
        <translation>Walks</translation>
    </message>
    <message>
        <source>Mögliche Startpunkte</source>
        <translation>Possible start points</translation>
    </message>
    <message>
        <source>Strecke</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Begründung</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Voriger Weg</source>
        <translation>Previous walk</translation>
    </message>
    <message>
        <source>Nächster Weg</source>
        <translation>Next walk</translation>
    </message>
    <message>
        <source>Weg</source>
        <translation>Walk</translation>
    </message>
    <message>
        <source>Weg &amp;Nr.</source>
        <translation>Walk &amp;no.</translation>
    </message>
    <message>
        <source>Weg Nr.</source>
        <translation>Walk no.</translation>
    </message>
    <message>
        <source>Mögliche Startpunkte: %1</source>
        <translation>Possible start points: %1</translation>
    </message>
    <message>
        <source>Strecke: %1</source>
        <translation>Length: %1</translation>
    </message>
    <message>
        <source>Kein Weg</source>
        <translation>No walk</translation>
    </message>
    <message>
        <source>Kürzester Weg, %1 Wege</source>
        <translation>Shortest walk, %1 walks</translation>
    </message>
    <message>
        <source>Weg %1 von %2</source>
        <translation>Walk %1 of %2</translation>
    </message>
</context>
<context>
    <name>kantenfuchs::TDrawingMode</name>
    <message>
        <source>Punkt %1: %2, %3 Verbindung</source>
        <translation>Point %1: %2, %3 connection</translation>
    </message>
    <message>
        <source>Punkt %1: %2, %3 Verbindungen</source>
        <translation>Point %1: %2, %3 connections</translation>
    </message>
    <message>
        <source>Verbindung %1: %2 – %3, Länge %4</source>
        <translation>Connection %1: %2 – %3, length %4</translation>
    </message>
    <message>
        <source>Verbinden: den anderen Punkt mit Tab wählen, Enter verbindet, Esc bricht ab.</source>
        <translation>Connect: choose the other point with Tab, Enter connects, Esc cancels.</translation>
    </message>
    <message>
        <source>%1. Entf löscht, F2 ändert.</source>
        <translation>%1. Del deletes, F2 changes.</translation>
    </message>
    <message>
        <source>Klick: neuer Punkt. Ziehen von Punkt zu Punkt: Verbindung (mit Umschalt: verschieben). Klick auf Punkt oder Verbindung wählt; Tab wählt den nächsten.</source>
        <translation>Click: new point. Drag from point to point: connection (with Shift: move). Click on a point or connection selects it; Tab selects the next.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Punkt hinzufügen</source>
        <translation>Add point</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Punkte %1 und %2 heißen gleich: „%3“.</source>
        <translation>Points %1 and %2 have the same name: “%3”.</translation>
    </message>
    <message>
        <source>Punkt anhängen</source>
        <translation>Add joined point</translation>
    </message>
</context>
<context>
    <name>kantenfuchs::TFileCommands</name>
    <message>
        <source>Kantenfuchs-Graph (%1)</source>
        <translation>Kantenfuchs graph (%1)</translation>
    </message>
    <message>
        <source>Graphdateien (%1)</source>
        <translation>Graph files (%1)</translation>
    </message>
    <message>
        <source>Alle Dateien (%1)</source>
        <translation>All files (%1)</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Wege exportieren</source>
        <translation>Export Walks</translation>
    </message>
    <message>
        <source>Bild exportieren</source>
        <translation>Export Picture</translation>
    </message>
    <message>
        <source>Änderungen speichern?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>kantenfuchs::TForm1</name>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Haus vom Nikolaus</source>
        <translation>House of Nikolaus</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>1.Schritt - Vordefinition</source>
        <translation>Step 1 - Counts</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>2.Schritt - Spezifikation</source>
        <translation>Step 2 - Points and connections</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SAVE</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Zu</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>3.Schritt - Methode</source>
        <translation>Step 3 - Method</translation>
    </message>
    <message>
        <source>Alle Kanten ablaufen</source>
        <translation>Walk every connection</translation>
    </message>
    <message>
        <source>Alle Punkte ablaufen</source>
        <translation>Visit every point</translation>
    </message>
    <message>
        <source>Kürzester Weg von a nach b</source>
        <translation>Shortest walk from a to b</translation>
    </message>
    <message>
        <source>4.Schritt - Lösung</source>
        <translation>Step 4 - Solution</translation>
    </message>
    <message>
        <source>Mögliche Startpunkte</source>
        <translation>Possible start points</translation>
    </message>
    <message>
        <source>Kürzester Weg</source>
        <translation>Shortest walk</translation>
    </message>
    <message>
        <source>Strecke</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Möglichkeiten</source>
        <translation>Walks</translation>
    </message>
    <message>
        <source>von a</source>
        <translation>from a</translation>
    </message>
    <message>
        <source>nach b</source>
        <translation>to b</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Program</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Version: 1.2</source>
        <translation>&amp;Version: 1.2</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>&amp;Export walks…</source>
        <translation>&amp;Export walks…</translation>
    </message>
    <message>
        <source>Export &amp;picture…</source>
        <translation>Export &amp;picture…</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederherstellen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Bei&amp;spiele</source>
        <translation>E&amp;xamples</translation>
    </message>
    <message>
        <source>A&amp;nsicht</source>
        <translation>Vie&amp;w</translation>
    </message>
    <message>
        <source>&amp;Bild</source>
        <translation>&amp;Picture</translation>
    </message>
    <message>
        <source>Move point</source>
        <translation>Move point</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Anleitung</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Nur %1 bis %2 Punkte: Diese Zahl wird nicht verwendet.</source>
        <translation>Only %1 to %2 points: this number is not used.</translation>
    </message>
    <message>
        <source>Nur %1 bis %2 Verbindungen: Diese Zahl wird nicht verwendet.</source>
        <translation>Only %1 to %2 connections: this number is not used.</translation>
    </message>
    <message>
        <source>Speichert den Namen des Punkts</source>
        <translation>Saves the point name</translation>
    </message>
    <message>
        <source>Speichert die Verbindung</source>
        <translation>Saves the connection</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Zeichnen</source>
        <translation>&amp;Draw</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Bild – %1</source>
        <translation>Picture – %1</translation>
    </message>
    <message>
        <source>&amp;Ausprobieren</source>
        <translation>&amp;Try a walk</translation>
    </message>
</context>
<context>
    <name>kantenfuchs::TGraphDrawing</name>
    <message>
        <source>Graph</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Abspielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Zeichnet den Weg Strich für Strich</source>
        <translation>Draws the walk stroke by stroke</translation>
    </message>
    <message>
        <source>Den Weg Strich für Strich zeichnen</source>
        <translation>Draw the walk stroke by stroke</translation>
    </message>
    <message>
        <source>Öffnet das Bild: die Zeichnung groß, mit Schritten durch den Weg</source>
        <translation>Opens the picture: the drawing large, with steps through the walk</translation>
    </message>
    <message>
        <source>Schritt %1 von %2: Start bei %3</source>
        <translation>Step %1 of %2: start at %3</translation>
    </message>
    <message>
        <source>Schritt %1 von %2: %3 =&gt; %4 über Verbindung %5</source>
        <translation>Step %1 of %2: %3 =&gt; %4 over connection %5</translation>
    </message>
    <message>
        <source>%1 Punkt</source>
        <translation>%1 point</translation>
    </message>
    <message>
        <source>%1 Punkte</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>%1 Verbindung</source>
        <translation>%1 connection</translation>
    </message>
    <message>
        <source>%1 Verbindungen</source>
        <translation>%1 connections</translation>
    </message>
    <message>
        <source>Weg: %1</source>
        <translation>Walk: %1</translation>
    </message>
    <message>
        <source>Weg: %1 über die Verbindungen %2</source>
        <translation>Walk: %1 over the connections %2</translation>
    </message>
    <message>
        <source>Von a: %1</source>
        <translation>From a: %1</translation>
    </message>
    <message>
        <source>Nach b: %1</source>
        <translation>To b: %1</translation>
    </message>
    <message>
        <source>Kein Punkt hat ungeraden Grad</source>
        <translation>No point has odd degree</translation>
    </message>
    <message>
        <source>Ungerader Grad: %1</source>
        <translation>Odd degree: %1</translation>
    </message>
    <message>
        <source>%1 offen</source>
        <translation>%1 open</translation>
    </message>
    <message>
        <source>Noch kein Graph</source>
        <translation>No graph yet</translation>
    </message>
    <message>
        <source>Bild öffnen (groß, Schritt für Schritt, zum Zeichnen)</source>
        <translation>Open the picture (large, step by step, to draw)</translation>
    </message>
    <message>
        <source>Noch kein Graph.
Doppelklick zum Zeichnen</source>
        <translation>No graph yet.
Double-click to draw</translation>
    </message>
</context>
<context>
    <name>kantenfuchs::TPictureAnswers</name>
    <message>
        <source>Der Graph ist geändert. „Lösen“ gibt die neue Antwort.</source>
        <translation>The graph has changed. “Solve” gives the new answer.</translation>
    </message>
    <message>
        <source>Geschätzt: etwa %1 Wege.</source>
        <translation>Estimated: about %1 walks.</translation>
    </message>
    <message>
        <source>Für den kürzesten Weg a und b wählen.</source>
        <translation>Choose a and b for the shortest walk.</translation>
    </message>
</context>
<context>
    <name>kantenfuchs::TPicturePractice</name>
    <message>
        <source>Neu begonnen: Der Graph, die Methode oder a und b haben sich geändert.</source>
        <translation>Started again: the graph, the method or a and b have changed.</translation>
    </message>
    <message>
        <source>Für einen Weg von a nach b erst a und b wählen.</source>
        <translation>For a walk from a to b, choose a and b first.</translation>
    </message>
</context>
<context>
    <name>kantenfuchs::TPictureWindow</name>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Anfang</source>
        <translation>Beginning</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Abspielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Bild speichern…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Drucken…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Zeichnen</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Im &amp;Kreis</source>
        <translation>In a &amp;Circle</translation>
    </message>
    <message>
        <source>&amp;Entwirren</source>
        <translation>&amp;Untangle</translation>
    </message>
    <message>
        <source>Legt verbundene Punkte nahe zueinander, mit wenig Kreuzungen</source>
        <translation>Places connected points close together, with few crossings</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>&amp;Tempo</source>
        <translation>&amp;Speed</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Striche je zehn Sekunden beim Abspielen</source>
        <translation>Strokes per ten seconds when playing</translation>
    </message>
    <message>
        <source>&amp;Längen</source>
        <translation>&amp;Lengths</translation>
    </message>
    <message>
        <source>Längen</source>
        <translation>Lengths</translation>
    </message>
    <message>
        <source>Schreibt die Länge jeder Verbindung an sie</source>
        <translation>Writes the length of each connection beside it</translation>
    </message>
    <message>
        <source>&amp;Grade</source>
        <translation>&amp;Degrees</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Degrees</translation>
    </message>
    <message>
        <source>Schreibt an jeden Punkt, wie viele Verbindungen an ihm enden, und markiert die Punkte mit ungeradem Grad</source>
        <translation>Writes at each point how many connections end at it, and marks the points of odd degree</translation>
    </message>
    <message>
        <source>Anordnen</source>
        <translation>Arrange</translation>
    </message>
    <message>
        <source>Begründung</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Kein Weg</source>
        <translation>No walk</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Hält das Abspielen beim Strich an, der gerade gezeigt wird</source>
        <translation>Pauses playback at the stroke shown now</translation>
    </message>
    <message>
        <source>Zeichnet den Weg Strich für Strich, vom gezeigten an</source>
        <translation>Draws the walk stroke by stroke, starting from the one shown</translation>
    </message>
    <message>
        <source>Schritt %1 von %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Die Punkte ließen sich nicht entwirren.</source>
        <translation>The points could not be untangled.</translation>
    </message>
    <message>
        <source>Kantenfuchs – Bild</source>
        <translation>Kantenfuchs – Picture</translation>
    </message>
    <message>
        <source>Ausprobieren</source>
        <translation>Try a walk</translation>
    </message>
    <message>
        <source>T&amp;ipps</source>
        <translation>H&amp;ints</translation>
    </message>
    <message>
        <source>Tipps</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>Schreibt an jeden möglichen nächsten Schritt, wie viele Wege durch ihn weitergehen</source>
        <translation>Writes on each possible next step how many walks go on through it</translation>
    </message>
</context>
<context>
    <name>kantenfuchs::TPracticeMode</name>
    <message>
        <source>Hier lässt sich kein Weg ausprobieren.</source>
        <translation>No walk can be tried here.</translation>
    </message>
    <message>
        <source>Mehrere Verbindungen führen von %1 nach %2: Klicken Sie auf die Verbindung, die der Weg nehmen soll.</source>
        <translation>Several connections lead from %1 to %2: click the connection the walk is to take.</translation>
    </message>
    <message>
        <source>Etwa %1 Wege sind möglich.</source>
        <translation>About %1 walks are possible.</translation>
    </message>
    <message>
        <source>Kein Weg ist möglich.</source>
        <translation>No walk is possible.</translation>
    </message>
    <message>
        <source>Ein Weg ist möglich.</source>
        <translation>One walk is possible.</translation>
    </message>
    <message>
        <source>%1 Wege sind möglich.</source>
        <translation>%1 walks are possible.</translation>
    </message>
    <message>
        <source>Klicken Sie auf einen Punkt, um zu beginnen.</source>
        <translation>Click a point to start.</translation>
    </message>
    <message>
        <source>Geschafft: Weg %1 von %2</source>
        <translation>Done: walk %1 of %2</translation>
    </message>
    <message>
        <source>Geschafft! Welcher Weg der Liste es ist, sagt nur eine Wegtabelle, und für diesen Graphen wäre sie zu groß.</source>
        <translation>Done! Only a walk table could tell which walk of the list this is, and for this graph it would be too large.</translation>
    </message>
    <message>
        <source>Wohl kein Weg mehr möglich (geschätzt)</source>
        <translation>Probably no walk possible any more (estimated)</translation>
    </message>
    <message>
        <source>Noch etwa %1 Wege möglich</source>
        <translation>About %1 walks still possible</translation>
    </message>
    <message>
        <source>Kein Weg mehr möglich</source>
        <translation>No walk possible any more</translation>
    </message>
    <message>
        <source>Noch ein Weg möglich</source>
        <translation>One walk still possible</translation>
    </message>
    <message>
        <source>Noch %1 Wege möglich</source>
        <translation>%1 walks still possible</translation>
    </message>
    <message>
        <source>Der Graph hat sich geändert.</source>
        <translation>The graph has changed.</translation>
    </message>
</context>
<context>
    <name>kantenfuchs::TReasonLabel</name>
    <message>
        <source>Begründung</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Die Ergebnisse gelten für den Graphen vor der Änderung.</source>
        <translation>The results belong to the graph before the change.</translation>
    </message>
    <message>
        <source>Vor der Änderung des Graphen:</source>
        <translation>Before the graph changed:</translation>
    </message>
</context>
<context>
    <name>kantenfuchs::TRecentFiles</name>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>Die Datei „%1“ gibt es nicht mehr. Sie wurde aus „Zuletzt geöffnet“ entfernt.</source>
        <translation>The file “%1” no longer exists. It was removed from “Recent files”.</translation>
    </message>
</context>
<context>
    <name>kantenfuchs::TResultFieldCopy</name>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>kantenfuchs::WalkCountEstimate</name>
    <message>
        <source>%1 Jahre</source>
        <translation>%1 years</translation>
    </message>
    <message>
        <source>Anzahl: wohl keine Wege</source>
        <translation>Count: probably no walks</translation>
    </message>
    <message>
        <source>Anzahl: etwa %1 Wege, ±%2 %</source>
        <translation>Count: about %1 walks, ±%2 %</translation>
    </message>
    <message>
        <source>Bei diesem Tempo noch etwa %1</source>
        <translation>At this rate about %1 to go</translation>
    </message>
    <message>
        <source>Die Wege werden gezählt …</source>
        <translation>Counting the walks …</translation>
    </message>
    <message>
        <source>Anzahl: %1 Wege (genau)</source>
        <translation>Count: %1 walks (exact)</translation>
    </message>
</context>
<context>
    <name>kantenfuchs::WalkExport</name>
    <message>
        <source>Exportierte Wege: %1 von %2</source>
        <translation>Walks exported: %1 of %2</translation>
    </message>
    <message>
        <source>Die Wege passen nicht mehr zum Graphen; lösen Sie zuerst noch einmal</source>
        <translation>The walks do not fit the graph any more; solve again first</translation>
    </message>
</context>
</TS>
