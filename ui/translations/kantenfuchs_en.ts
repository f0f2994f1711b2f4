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
</context>
</TS>
