// {$R HandForm.JFM}

import java.awt.*;

// Class HandForm
public class HandForm extends Frame
{
    final int MenuBarHeight = 0;
    boolean fForm_Create;

    // Component Declaration
    public Button Button1;
    public Image Image1;
    // End of Component Declaration

    // Constructor
    public HandForm()
    {
        // Frame Initialization
        setForeground(Color.black);
        setBackground(Color.lightGray);
        setFont(new Font("Dialog",Font.BOLD,12));
        setTitle("HandForm");
        setLayout(null);
        // End of Frame Initialization

        // Component Initialization
        Button1 = new Button("Button1");
        Button1.setFont(new Font("Dialog",Font.BOLD,12));
        Image1 = Toolkit.getDefaultToolkit().getImage("anim.gif");
        // End of Component Initialization

        // Add()s
        add(Button1);
        // End of Add()s

        fForm_Create = true;
    }

    public void InitialPositionSet()
    {
        // InitialPositionSet()
        reshape(200,120,408,327);
        Button1.reshape(24,43+MenuBarHeight,75,25);
        // End of InitialPositionSet()

        fForm_Create = false;
    }

    public boolean handleEvent(Event evt)
    {
        // handleEvent()
        if (evt.id == Event.WINDOW_DESTROY && evt.target == this) HandForm_WindowDestroy(evt.target);
        // End of handleEvent()

        return super.handleEvent(evt);
    }

    public void paint(Graphics g)
    {
        // paint()
        g.drawImage(Image1, 204,104,40,30, this);
        // End of paint()
        if (fForm_Create) InitialPositionSet();
    }

   // main()
   public static void main(String args[])
   {
       HandForm HandForm = new HandForm();
       HandForm.show();
   } // End of main()

    // Event Handling Routines
    public void HandForm_WindowDestroy(Object target)
    {
        System.exit(0);
    }

    // End of Event Handling Routines

} // End of Class HandForm

